#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/basics.h"
#include "core/game.h"

namespace mv {

/// The lines at the bottom of the HUD. They carry over from floor to floor.
struct MessageLog {
  struct Line {
    std::string text;
    Colour colour;
  };
  std::deque<Line> message_list;  ///< newest first
  /// Lines that stay below the log, in play and at the title, until what they tell of is over.
  std::vector<Line> pinned;
  std::set<std::string, std::less<>> left_alone;  ///< files the player has been told of
};
inline MessageLog& message_log() { return run_state<MessageLog>(); }

void pop_message(std::string text, Colour colour);
/// A text in lines that leave the quick slots clear even in the smallest window, each broken after
/// the last space or folder's end that lets it fit, else after a dash, an underscore or a dot, else
/// where it must. No letter is dropped: the lines joined give the text again.
std::vector<std::string> log_lines(std::string_view text);
/// Says a text that may run long, in as many lines of the log as `log_lines` gives.
void pop_long_message(std::string_view text, Colour colour);
/// In place of those pinned before, to be read from the top, each in lines as `log_lines` gives.
void pin_messages(std::vector<MessageLog::Line> lines);
void unpin_messages();
/// Tells the player and the log, once a run, that the game leaves a file of its own as it is, since
/// what is in its place is not the game's.
void tell_left_alone(std::string_view name, std::string_view in_the_way);
/// Each step: lets old lines expire, in real time.
void Message_Process();
void Draw_HUD_Text();

}  // namespace mv
