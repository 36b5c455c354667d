#pragma once

#include <deque>
#include <string>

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
};
inline MessageLog& message_log() { return run_state<MessageLog>(); }

void pop_message(std::string text, Colour colour);
/// Each step: lets old lines expire, in real time.
void Message_Process();
void Draw_HUD_Text();

}  // namespace mv
