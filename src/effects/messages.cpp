/*
 * Keeps the short lines of text at the bottom left of the HUD: takes them in, breaks long ones,
 * lets them expire and draws them. Texts enter at the front of the deque through pop_message,
 * which also restarts the countdown that Message_Process runs down to drop lines from the back.
 * Drawing reads the same countdown to fade the line that goes next. The lines live in run state
 * but the countdown in floor state. Pinned lines take no part in it.
 */
#include "effects/messages.h"

#include <fmt/core.h>

#include "core/colours.h"
#include "core/display.h"
#include "core/text/strings.h"
#include "core/timing.h"
#include "effects/scene.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

// Message_Process trims one line a tick, so a burst of 8 stays above this for three ticks.
constexpr std::size_t most_lines = 5;
// In letters: what fits left of the quick slots in the smallest window.
constexpr std::size_t widest_line = 36;
// In real ticks.
constexpr int stay_on_arrival = 150;
constexpr int stay_after_new_line = 210;
constexpr int stay_between_lines = 30;
// In HUD units.
constexpr double left_edge = 28;
constexpr double line_pitch = 5.2;
constexpr double dimming_per_line = 0.125;

struct LogTimer {
  int clear_messages = stay_on_arrival;  ///< until the oldest line goes
};
int& clear_messages() { return floor_state<LogTimer>().clear_messages; }

}  // namespace

void pop_message(std::string text, Colour colour) {
  message_log().message_list.push_front({std::move(text), colour});
  clear_messages() = stay_after_new_line;
}

std::vector<std::string> log_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (text.size() > widest_line) {
    std::size_t end = widest_line;
    for (const std::string_view breaks : {"/ ", "-_."}) {
      // The break character stays on the line, so the search ends at index 35: a space at index 20
      // gives a line of 21. A break at index 0 is passed over, since the line would hold nothing
      // but that character.
      const std::size_t after = text.find_last_of(breaks, widest_line - 1);
      if (after != std::string_view::npos && after > 0) {
        end = after + 1;
        break;
      }
    }
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  lines.emplace_back(text);
  return lines;
}

void pop_long_message(std::string_view text, Colour colour) {
  // The first piece goes in first and ends up highest, so the pieces read downwards.
  for (std::string& line : log_lines(text)) pop_message(std::move(line), colour);
}

void pin_messages(std::vector<MessageLog::Line> lines) {
  std::vector<MessageLog::Line>& pinned = message_log().pinned;
  pinned.clear();
  for (const MessageLog::Line& line : lines) {
    for (std::string& part : log_lines(line.text)) pinned.push_back({std::move(part), line.colour});
  }
}

void unpin_messages() { message_log().pinned.clear(); }

void tell_left_alone(std::string_view name, std::string_view in_the_way) {
  // Keyed by name alone: a second call with another in_the_way says nothing.
  if (!message_log().left_alone.emplace(name).second) return;
  rt::debug_output(fmt::format("{} is {}: nothing will be written there.", name, in_the_way));
  pop_long_message(fmt::format("{} is {}.", name, in_the_way), Col::orange);
  pop_message("Nothing will be written there.", Col::orange);  // short enough for the log in play
}

void Message_Process() {
  std::deque<MessageLog::Line>& lines = message_log().message_list;
  for (int tick = 0; tick < timing().ITF_update; ++tick) {
    if (lines.size() > most_lines) lines.pop_back();
    // A line goes on the tick that takes the count below zero: set to 210, that is the 211th.
    if (--clear_messages() >= 0) continue;
    if (!lines.empty()) lines.pop_back();
    clear_messages() = stay_between_lines;
  }
}

void Draw_HUD_Text() {
  const Display& d = display();
  const rt::TextStyle plain{
      .font = d.SFont, .scale = d.hud(0.12, 0.16), .valign = rt::VAlign::bottom};
  const auto smooth = rt::gfx().use(rt::Filter::smooth);

  const std::vector<MessageLog::Line>& pinned = message_log().pinned;
  for (int row = 0; row < std::ssize(pinned); ++row) {
    rt::TextStyle style = plain;
    style.colour = legible(pinned[row].colour);
    const double from_below = std::ssize(pinned) - 1 - row;
    rt::gfx().draw_text(pinned[row].text, d.hud(left_edge, hud_height - from_below * line_pitch),
                        style);
  }
  // The log stands on the pinned block: two pinned lines lift its newest line by 10.4 units.
  const double bottom = hud_height - std::ssize(pinned) * line_pitch;
  const std::deque<MessageLog::Line>& lines = message_log().message_list;
  for (int age = 0; age < std::ssize(lines); ++age) {
    rt::TextStyle style = plain;
    style.colour = legible(lines[age].colour);
    style.alpha = 1 - age * dimming_per_line;
    const bool goes_next = age + 1 == std::ssize(lines);
    // The 1.0 keeps the division out of integers: with 15 ticks left the factor is 0.5, while at
    // 210 the min holds it at 1.
    if (goes_next) style.alpha *= std::min(1.0, 1.0 * clear_messages() / stay_between_lines);
    rt::gfx().draw_text(lines[age].text, d.hud(left_edge, bottom - age * line_pitch), style);
  }
  if (hud().show_fps) {
    rt::gfx().draw_text(fmt::format("Fps: {}#TF: {}", rt::host().fps(), number_text(time_factor())),
                        d.hud(left_edge, hud_height), plain);
  }
}

}  // namespace mv
