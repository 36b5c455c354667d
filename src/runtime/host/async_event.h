#pragma once

#include <string>

#include "runtime/data/value.h"

namespace rt {

/// Something that happened outside the game. Every active instance's `on_async` hears of it before
/// the next frame's begin step.
struct AsyncEvent {
  enum class Kind { pad_discovered, pad_lost, prompt_answered, store_answer };

  Kind kind = Kind::store_answer;
  int pad = -1;           ///< which pad came or went
  int request = -1;       ///< what `Host::ask_text` returned for this prompt
  bool accepted = false;  ///< false when the prompt was cancelled
  std::string text;       ///< what was typed
  Map fields;             ///< the store's answer: "id", "name", "playerid", "type", "data"
};

}  // namespace rt
