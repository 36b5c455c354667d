#pragma once

#include <stdexcept>

#include "runtime/startup_error.h"

namespace rt {

/// Thrown by `fatal_error`, once the player has been told.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
