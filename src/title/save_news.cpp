#include "title/save_news.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "effects/messages.h"
#include "runtime/host/host.h"
#include "title/save_file.h"

namespace mv {
namespace {

constexpr Colour warning = Col::orange;

std::string_view called(SaveCopy copy) {
  return copy == SaveCopy::save_file ? "save file" : "backup";
}

/// A path in lines that leave the quick slots clear even in the smallest window, broken after a
/// folder's name where one ends soon enough, else between words of a name.
std::vector<std::string> broken_at_folders(std::string_view path) {
  constexpr std::size_t widest = 36;
  std::vector<std::string> lines;
  while (path.size() > widest) {
    std::size_t end = widest;
    for (const std::string_view breaks : {"/", "-_. "}) {
      const std::size_t after = path.find_last_of(breaks, widest - 1);
      if (after != std::string_view::npos && after > 0) {
        end = after + 1;
        break;
      }
    }
    lines.emplace_back(path.substr(0, end));
    path.remove_prefix(end);
  }
  lines.emplace_back(path);
  return lines;
}

/// What the player can do about a save that failed for that reason, a line each.
std::vector<std::string> what_to_do(const rt::FileWrite& failure) {
  const std::error_code& error = failure.error;
  if (failure.status == rt::FileWrite::Status::unfit) return {"Move it out of the way."};
  if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) {
    return {"Free some space on the disk."};
  }
  if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
      error == std::errc::operation_not_permitted) {
    // In full, where the game plays in its working directory too, on lines of their own: the
    // folder of the file that was to be written, which a link may have taken elsewhere.
    std::error_code unknown;
    const std::filesystem::path file =
        failure.place.empty() ? rt::storage_path(save_file_name) : failure.place;
    std::vector<std::string> lines = {"Let the game write in its folder:"};
    std::ranges::move(
        broken_at_folders(
            std::filesystem::absolute(file, unknown).parent_path().lexically_normal().string()),
        std::back_inserter(lines));
    return lines;
  }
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
  pop_message(
      fmt::format("{} from the backup{}: slot{} {}.",
                  count == 1 ? "One character comes" : fmt::format("{} characters come", count),
                  behind.certain ? ", one save behind" : " and may be one save behind",
                  count == 1 ? "" : "s", slot_list(behind.slots)),
      warning);
}

void tell_unchecked(const std::vector<int>& slots) {
  const bool one = slots.size() == 1;
  pop_message(fmt::format("The character{} in slot{} {} may be damaged: nothing vouches for {}.",
                          one ? "" : "s", one ? "" : "s", slot_list(slots), one ? "it" : "them"),
              warning);
}

template <class... Cases>
struct Each : Cases... {
  using Cases::operator()...;
};

}  // namespace

void tell(const SaveNews& news) {
  using namespace save_news;
  const Each say{
      [](const Refused& refused) {
        pop_message(fmt::format("The {} cannot be read.", called(refused.copy)), warning);
        pop_message(fmt::format("The system says: {}.", refused.reason), warning);
        if (refused.at_start) pop_message("Nothing will be saved over it.", warning);
      },
      [](const Unreadable& unreadable) {
        pop_message(fmt::format("The {} could not be read.", called(unreadable.copy)), warning);
      },
      [](const DamagedInPlay& damaged) {
        pop_message(fmt::format("The {} was damaged during play.", called(damaged.copy)), warning);
      },
      [](const Missing&) { pop_message("The save file is missing.", warning); },
      [](const KeptAs& kept) {
        pop_message(
            fmt::format("{} {}.", kept.in_play ? "Kept as" : "It has been kept as", kept.name),
            warning);
      },
      [](const LeftAlone& left) { tell_left_alone(left.name, left.in_the_way); },
      [](const Behind& behind) { tell_behind(behind); },
      [](const Unchecked& unchecked) { tell_unchecked(unchecked.slots); },
      [](const NotSaved&) { pop_message("Not saved: the save cannot be read.", warning); },
      [](const NoFreeSlot&) {
        pop_message("All ten save slots are taken: this character is not saved.", warning);
      },
      [](const Saved& saved) { tell_saved(saved); },
  };
  for (const SaveEvent& event : news) std::visit(say, event);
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
