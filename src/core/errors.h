#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace mv {

struct Errors {
  std::vector<std::string> Error_Log;
  bool force_crash = false;  ///< a fatal report has been made
};
inline Errors& errors() { return run_state<Errors>(); }

enum class Severity { minor, fatal };

/// Logs the text. The first fatal report also apologises and ends the game; it still returns.
void MV_Error(std::string_view text, Severity severity);

}  // namespace mv
