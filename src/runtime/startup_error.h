#pragma once

#include <stdexcept>

namespace rt {

/// The game cannot run here. The text is one sentence, fit to show to the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
