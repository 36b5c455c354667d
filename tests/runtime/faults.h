#pragma once

// Failures that the system seldom gives, made to order: the runtime's tests are linked so that its
// calls to these functions pass through here, and go on to the system unless a failure is set.

#include <cerrno>

namespace rt::test {

/// The calls that can be made to fail.
enum class Call { close, fchmod, flock, fchown };

/// While it lives, each call of that kind fails with `error`; a close once a rename has been made,
/// where `after_rename` says so. A close still closes the file, as the system's does when it fails.
class Failing {
 public:
  explicit Failing(Call call, int error = EIO, bool after_rename = false);
  Failing(const Failing&) = delete;
  Failing& operator=(const Failing&) = delete;
  ~Failing();
  /// How many calls it made fail.
  int failed() const;
};

}  // namespace rt::test
