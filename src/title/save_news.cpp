#include "title/save_news.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "effects/messages.h"
#include "runtime/host/host.h"
#include "title/save_names.h"

namespace mv {
namespace {

constexpr Colour warning = Col::orange;

std::string_view called(SaveCopy copy) {
  return copy == SaveCopy::save_file ? "save file" : "backup";
}

/// In lines that leave the quick slots clear, as every line of the save's telling is.
void say(std::string_view text) { pop_long_message(text, warning); }

/// The folder of the file that was to be written, which a link may have taken elsewhere: in full,
/// where the game plays in its working directory too.
std::string folder_of(const rt::FileWrite& failure) {
  std::error_code unknown;
  const std::filesystem::path file =
      failure.place.empty() ? rt::storage_path(save_file_name) : failure.place;
  return std::filesystem::absolute(file, unknown).parent_path().lexically_normal().string();
}

/// What the player can do about a save that failed for that reason, a line each: what helps
/// against that cause, and no other.
std::vector<std::string> what_to_do(const rt::FileWrite& failure) {
  const std::error_code& error = failure.error;
  if (failure.status == rt::FileWrite::Status::unfit) return {"Move it out of the way."};
  if (failure.status == rt::FileWrite::Status::changed) {
    return {"Let what else writes to it finish."};
  }
  // Only a save made by hand grows so large; the one on disk stays as it was.
  if (failure.status == rt::FileWrite::Status::too_large) return {};
  if (error == std::errc::no_space_on_device) return {"Free some space on the disk."};
  if (error == std::error_condition(EDQUOT, std::generic_category())) {
    return {"Free some space within your disk quota."};
  }
  if (error == std::errc::file_too_large) {
    return {"Raise the file size limit that the game runs under."};
  }
  if (error == std::errc::read_only_file_system) {
    return {"Mount the disk of its folder for writing:", folder_of(failure)};
  }
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return {"Let the game write in its folder:", folder_of(failure)};
  }
  if (error == std::errc::io_error) return {"Check the disk: it may be failing."};
  return {"Look to the disk and the save folder."};
}

/// In lines short enough for the log in play.
void tell_saved(const save_news::Saved& saved) {
  const rt::FileWrite& written = saved.written;
  if (written) {
    unpin_messages();
    return;
  }
  const std::string why = written.status == rt::FileWrite::Status::unfit
                              ? fmt::format("{} is {}.", saved.name, written.reason())
                          : written.status == rt::FileWrite::Status::changed
                              ? fmt::format("{} kept changing while the game saved.", saved.name)
                          : written.status == rt::FileWrite::Status::too_large
                              ? fmt::format("{} would be {}.", saved.name, written.reason())
                              : fmt::format("The system says: {}.", written.reason());
  rt::debug_output(fmt::format("{} could not be written: {}.", saved.name, written.reason()));
  std::vector<MessageLog::Line> lines = {{"The game could not be saved.", warning}, {why, warning}};
  for (std::string& line : what_to_do(written)) lines.push_back({std::move(line), warning});
  lines.push_back({"It tries again at the next stairs.", warning});
  pin_messages(std::move(lines));
}

/// By slot, since a name may be too long for the log, and the title lists them in slot order.
void tell_behind(const save_news::Behind& behind) {
  const std::size_t count = behind.slots.size();
  say(fmt::format("{} from the backup{}: slot{} {}.",
                  count == 1 ? "One character comes" : fmt::format("{} characters come", count),
                  behind.certain ? ", one save behind" : " and may be one save behind",
                  count == 1 ? "" : "s", slot_list(behind.slots)));
}

void tell_unchecked(const std::vector<int>& slots) {
  const bool one = slots.size() == 1;
  say(fmt::format("The character{} in slot{} {} may be damaged: nothing vouches for {}.",
                  one ? "" : "s", one ? "" : "s", slot_list(slots), one ? "it" : "them"));
}

template <class... Cases>
struct Each : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Each(Cases...) -> Each<Cases...>;  // not every compiler deduces it for an aggregate

}  // namespace

void tell(const SaveNews& news) {
  using namespace save_news;
  const Each tell_one{
      [](const Refused& refused) {
        say(fmt::format("The {} cannot be read.", called(refused.copy)));
        say(fmt::format("The system says: {}.", refused.reason));
        if (refused.at_start) say("Nothing will be saved over it.");
      },
      [](const Unreadable& unreadable) {
        say(fmt::format("The {} could not be read.", called(unreadable.copy)));
      },
      [](const DamagedInPlay& damaged) {
        say(fmt::format("The {} was damaged during play.", called(damaged.copy)));
      },
      [](const Missing&) { say("The save file is missing."); },
      [](const KeptAs& kept) { say(fmt::format("Kept as {}.", kept.name)); },
      [](const LeftAlone& left) { tell_left_alone(left.name, left.in_the_way); },
      [](const Behind& behind) { tell_behind(behind); },
      [](const Unchecked& unchecked) { tell_unchecked(unchecked.slots); },
      [](const NotSaved& not_saved) {
        if (not_saved.link) {
          say(fmt::format("Not saved: {} is left as it is.", not_saved.link == SaveCopy::save_file
                                                                 ? save_file_name
                                                                 : backup_file_name));
        } else {
          say("Not saved: the save cannot be read.");
        }
      },
      [](const NoFreeSlot&) { say("All ten save slots are taken: this character is not saved."); },
      [](const Saved& saved) { tell_saved(saved); },
  };
  for (const SaveEvent& event : news) std::visit(tell_one, event);
}

std::string slot_list(const std::vector<int>& slots) {
  std::vector<std::string> runs;
  for (std::size_t first = 0, last = 0; first < slots.size(); first = last + 1) {
    last = first;
    while (last + 1 < slots.size() && slots[last + 1] == slots[last] + 1) ++last;
    constexpr std::size_t shortest_range = 2;  // three slots or more
    if (last - first >= shortest_range) {
      runs.push_back(fmt::format("{} to {}", slots[first], slots[last]));
    } else {
      for (std::size_t at = first; at <= last; ++at) runs.push_back(fmt::format("{}", slots[at]));
    }
  }
  if (runs.size() == 1) return runs.front();
  const std::string last = runs.back();
  runs.pop_back();
  return fmt::format("{} and {}", fmt::join(runs, ", "), last);
}

}  // namespace mv
