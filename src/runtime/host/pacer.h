#pragma once

#include <chrono>
#include <optional>

namespace rt {

/// Keeps the runtime's time, and holds frames to their rate.
class Pacer {
 public:
  static constexpr double usual_rate = 60;

  /// With `fixed_fps` the real clock is never asked. `display_rate` is none without vertical sync.
  Pacer(std::optional<double> fixed_fps, std::optional<double> display_rate);

  /// Waits until the next frame is due, and measures the one that has ended.
  void finish_frame();

  /// Whether presenting should wait for the display.
  bool follows_display() const { return !loading || cap <= display_rate_.value_or(usual_rate); }
  /// The most frames a second that may run now.
  double rate_limit() const;

  double frame_seconds() const { return frame_seconds_; }
  int fps() const { return fps_; }
  double seconds() const;
  void set_seconds(double seconds);

  double cap = usual_rate;
  bool loading = false;

 private:
  using Clock = std::chrono::steady_clock;

  double real_seconds() const;
  void wait();
  void measure();

  std::optional<double> fixed_fps_;
  std::optional<double> display_rate_;
  Clock::time_point started_ = Clock::now();
  double frame_seconds_;
  int fps_;
  double frames_ = 0;
  double clock_offset_ = 0;

  // In real seconds since `started_`.
  double due_ = 0;
  double frame_began_ = 0;
  double count_began_ = 0;
  int frames_counted_ = 0;
};

}  // namespace rt
