#pragma once

// What the player and the log are told of the save file. The parts that read and decide give what
// happened as news; this is the one place that says it.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/files.h"

namespace mv {

enum class SaveCopy { save_file, backup };

namespace save_news {

/// The system does not let the file be read. At start the player learns that it is left alone.
struct Refused {
  SaveCopy copy;
  std::string reason;
  bool at_start;
};
/// The file fails its check, or is no file at all.
struct Unreadable {
  SaveCopy copy;
};
struct DamagedInPlay {
  SaveCopy copy;
};
struct Missing {};
/// A damaged file, or what is no file at all, has been moved out of the way under a free name.
struct KeptAs {
  std::string name;
};
/// A link to what is not a save, which the game leaves as it is.
struct LeftAlone {
  std::string name, in_the_way;
};
/// Characters that come from the backup, which is one save older than the file: shown to be older
/// than the file's own copies, or where nothing shows whether they are.
struct Behind {
  std::vector<int> slots;
  bool certain;
};
/// Characters read from a copy that nothing vouches for, which may be damaged.
struct Unchecked {
  std::vector<int> slots;
};
/// Nothing is saved this run: a file may not be read, or, where `link` names one, it is a link to
/// what is not a save, left as it is.
struct NotSaved {
  std::optional<SaveCopy> link;
};
struct NoFreeSlot {};
/// How a save went: it failed where `written` says, at the file `name`.
struct Saved {
  rt::FileWrite written;
  std::string name;
};

}  // namespace save_news

using SaveEvent = std::variant<save_news::Refused, save_news::Unreadable, save_news::DamagedInPlay,
                               save_news::Missing, save_news::KeptAs, save_news::LeftAlone,
                               save_news::Behind, save_news::Unchecked, save_news::NotSaved,
                               save_news::NoFreeSlot, save_news::Saved>;
using SaveNews = std::vector<SaveEvent>;

/// Says each, in order. A failed save stays in view until one succeeds.
void tell(const SaveNews& news);

/// "1", "1 and 3", "1 to 4, 6 and 8".
std::string slot_list(const std::vector<int>& slots);

}  // namespace mv
