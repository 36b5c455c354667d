#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/data/value.h"

// Small aids to call by hand while looking for a fault.

namespace mv {

struct Console {
  std::vector<std::string> console_history;  ///< oldest first
};
inline Console& console() { return floor_state<Console>(); }

/// Runs a line and adds it to the history. The one command is "instance_create(x, y, object)".
void Input_Console(std::string_view line);

/// Writes the time and the values to the debug output, as one line.
void cout(std::initializer_list<rt::Value> values = {});
void show_message_string(const rt::Value& value);

/// The files of a folder that have one of the extensions, which come without their dots.
std::vector<std::filesystem::path> scan_directory(
    const std::filesystem::path& folder, std::initializer_list<std::string_view> extensions);

/// Adds an instance's position to a trail of the last twenty, oldest first.
void cycle_chasers(const rt::Instance& self, std::deque<Vec2>& trail);

}  // namespace mv
