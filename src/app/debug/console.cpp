/*
 * Runs typed debugging commands and offers a few helpers for output. `parse_command` splits a line
 * into a name and numbers, `run` checks and carries it out, and `Input_Console` records it
 * whichever way that went. The other functions stand alone.
 */
#include "app/debug/console.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/objects.h"
#include "core/text/strings.h"
#include "runtime/files.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

// Numbers that the line leaves out stay 0, so a missing one looks the same as a typed zero.
struct ConsoleCommand {
  std::string name;
  std::array<int, 16> values{};
};

/// Passes over any character that has no meaning.
ConsoleCommand parse_command(std::string_view line) {
  // The cap keeps the next digit from overflowing an `int`: 100,000,000 * 10 + 9 is about 1.0
  // billion, under the limit of some 2.1 billion.
  constexpr int largest_number = 100'000'000;
  ConsoleCommand command;
  bool in_brackets = false;
  int number = 0;
  std::size_t slot = 0;
  for (const unsigned char c : line) {
    if (std::isalpha(c) || c == '_') {
      command.name += static_cast<char>(c);
    } else if (!in_brackets) {
      in_brackets = c == '(';
    } else if (std::isdigit(c)) {
      number = std::min(number * 10 + (c - '0'), largest_number);
    } else if ((c == ',' || c == ')') && slot < command.values.size()) {
      // A number is stored by the comma or bracket that follows it, and the next starts from 0:
      // "(12, 8, 40)" fills the first three values.
      command.values[slot++] = std::exchange(number, 0);
    }
  }
  return command;
}

/// False for a command, or an object, that does not exist.
bool run(const ConsoleCommand& command) {
  const rt::ObjectId object{command.values[2]};
  if (command.name != "instance_create" || find_object(object) == nullptr) return false;
  rt::spawn(object, {1.0 * command.values[0], 1.0 * command.values[1]});
  return true;
}

}  // namespace

void Input_Console(std::string_view line) {
  if (line.empty()) return;
  std::string entry(line);
  // The history keeps the line as typed, with a mark on one that did not run.
  if (!run(parse_command(line))) entry += "/* Unrecognized Command";
  console().console_history.push_back(std::move(entry));
}

void cout(std::initializer_list<rt::Value> values) {
  const auto field = [](const rt::Value& value) { return "<" + value_text(value) + ">   "; };
  std::string line = field(std::floor(rt::host().milliseconds()));
  for (const rt::Value& value : values) line += field(value);
  rt::debug_output(line);
}

void show_message_string(const rt::Value& value) {
  rt::host().dialogs().show_message(value_text(value));
}

std::vector<std::filesystem::path> scan_directory(
    const std::filesystem::path& folder, std::initializer_list<std::string_view> extensions) {
  std::vector<std::filesystem::path> found;
  // Results are grouped by extension, in the order given; an extension given twice lists its files
  // twice.
  for (const std::string_view extension : extensions) {
    for (const std::string& name : rt::find_files(folder / fmt::format("*.{}", extension))) {
      found.push_back(folder / name);
    }
  }
  return found;
}

void cycle_chasers(const rt::Instance& self, std::deque<Vec2>& trail) {
  constexpr std::size_t longest = 20;
  trail.push_back(self.position());
  // One removal is enough, as each call adds one position.
  if (trail.size() > longest) trail.pop_front();
}

}  // namespace mv
