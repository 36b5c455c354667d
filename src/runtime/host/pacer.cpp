#include "runtime/host/pacer.h"

#include <algorithm>
#include <thread>

#include "runtime/math.h"

namespace rt {
namespace {

/// When the display sets the pace, our own limit only covers frames that it fails to hold up (a
/// hidden window, nothing drawn). It is a little faster, so that the two never beat.
constexpr double display_slack = 1.005;

constexpr double lowest_cap = 1;
constexpr double seconds_a_count = 1;

}  // namespace

Pacer::Pacer(std::optional<double> fixed_fps, std::optional<double> display_rate)
    : fixed_fps_(fixed_fps),
      display_rate_(display_rate),
      frame_seconds_(1 / fixed_fps.value_or(usual_rate)),
      fps_(nearest_int(fixed_fps.value_or(usual_rate))) {}

double Pacer::rate_limit() const {
  const double wanted = std::max(cap, lowest_cap);
  if (!follows_display()) return wanted;
  if (!display_rate_) return std::min(wanted, usual_rate);
  return wanted < *display_rate_ ? wanted : *display_rate_ * display_slack;
}

void Pacer::finish_frame() {
  if (!fixed_fps_) {
    wait();
    measure();
  }
  ++frames_;
}

void Pacer::wait() {
  // Deadlines follow each other exactly, so oversleeping does not add up; but time lost to a long
  // frame is not made good by rushing.
  const double interval = 1 / rate_limit();
  const double now = real_seconds();
  due_ = std::max(due_ + interval, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
}

void Pacer::measure() {
  const double now = real_seconds();
  if (frames_ == 0) {
    count_began_ = now;  // start-up is no frame
  } else {
    frame_seconds_ = now - frame_began_;
    ++frames_counted_;
  }
  frame_began_ = now;
  if (now - count_began_ < seconds_a_count) return;
  fps_ = nearest_int(frames_counted_ / (now - count_began_));
  count_began_ = now;
  frames_counted_ = 0;
}

double Pacer::seconds() const {
  return clock_offset_ + (fixed_fps_ ? frames_ / *fixed_fps_ : real_seconds());
}

void Pacer::set_seconds(double seconds) { clock_offset_ += seconds - this->seconds(); }

double Pacer::real_seconds() const {
  return std::chrono::duration<double>(Clock::now() - started_).count();
}

}  // namespace rt
