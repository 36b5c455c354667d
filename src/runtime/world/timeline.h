#pragma once

namespace rt {

/// A short script of numbered moments, held by an object and advanced from its step.
class Timeline {
 public:
  /// The moments are 0 to `length` - 1.
  explicit Timeline(int length = 1) : length_(length) {}

  void start(bool looping = false) {
    position_ = 0;
    next_moment_ = 0;
    running_ = true;
    looping_ = looping;
  }
  void stop() { running_ = false; }
  bool running() const { return running_; }
  double position() const { return position_; }

  /// Moves on by `moments`, calling `on_moment(int)` for each whole moment that is left behind.
  template <class OnMoment>
  void advance(double moments, OnMoment on_moment) {
    if (!running_) return;
    position_ += moments;
    while (running_ && next_moment_ < position_) {
      const int moment = next_moment_++;
      if (next_moment_ >= length_) finish_lap();
      on_moment(moment);
    }
  }

 private:
  void finish_lap() {
    running_ = looping_;
    if (!looping_) return;
    position_ -= next_moment_;
    next_moment_ = 0;
  }

  int length_;
  double position_ = 0;
  int next_moment_ = 0;
  bool running_ = false;
  bool looping_ = false;
};

}  // namespace rt
