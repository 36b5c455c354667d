#pragma once

namespace mv {

/// Times a stretch of code.
class Stopwatch {
 public:
  Stopwatch();
  /// Milliseconds since it was made.
  double elapsed() const;
  /// Also writes them to the debug output.
  double time() const;

 private:
  double start_;
};

}  // namespace mv
