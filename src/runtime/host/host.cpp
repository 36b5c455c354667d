/*
 * Holds the game's view of the machine and passes requests on to the pacer, window, dialogs and
 * store behind it. Settings are remembered here first and reach the window only if there is one.
 * Outside happenings are queued by `post` and handed over in one go by `take_posted`. The free
 * functions below prepare the process and end it on a fatal error.
 */
#include "runtime/host/host.h"

#include <csignal>
#include <random>
#include <utility>

#include "runtime/errors.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/haptics.h"
#include "runtime/host/pacer.h"
#include "runtime/host/store_services.h"
#include "runtime/options.h"
#include "runtime/platform/desktop_dialogs.h"
#include "runtime/platform/system.h"
#include "runtime/platform/window.h"

namespace rt {
namespace {

// Seeds are drawn below 2^31, so they fit a signed 32-bit number.
constexpr double seed_limit = 0x1p31;
constexpr double milliseconds_a_second = 1000;

std::int64_t draw_seed(Random& random) {
  return static_cast<std::int64_t>(random.real(seed_limit));
}

std::int64_t unpredictable_seed() {
  Random random(std::random_device{}());
  return draw_seed(random);
}

// Only a real window gets dialogs that a player can see; other video backends get scripted ones,
// which never wait for anybody.
std::unique_ptr<Dialogs> make_dialogs(const RuntimeOptions& options) {
  if (options.video == VideoBackend::window) {
    return platform::make_desktop_dialogs(options.title, options.storage);
  }
  return std::make_unique<ScriptedDialogs>();
}

// Fixed against the current directory now, so a later change of directory does not move the
// folder. An empty path stays empty.
std::filesystem::path anchored(const std::filesystem::path& folder) {
  return folder.empty() ? folder : std::filesystem::absolute(folder);
}

Vec2 to_vec2(WindowSize size) {
  return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

}  // namespace

// `next_seed_` must stay declared before `seeds_`, which is initialised from it. On the fixed
// clock the calendar starts at the `DateTime` defaults, midnight on 1 January 2000, and stands
// still.
Host::Host(const RuntimeOptions& options, Window* window)
    : window_(window),
      pacer_(std::make_unique<Pacer>(options.fixed_fps,
                                     window ? window->display_rate() : std::nullopt)),
      dialogs_(make_dialogs(options)),
      store_(std::make_unique<StoreServices>()),
      assets_(anchored(options.assets)),
      storage_(anchored(options.storage)),
      next_seed_(options.seed ? *options.seed : unpredictable_seed()),
      seeds_(~next_seed_),  // not the sequence that the game draws from the same seed
      window_size_(to_vec2(window ? window->size() : options.window.value_or(WindowSize{}))),
      os_(options.os),
      debug_mode_(options.debug),
      fullscreen_(options.fullscreen) {
  // Nothing that runs on the fixed clock may depend on the day it is run.
  if (options.fixed_fps) calendar_.emplace();
}

Host::~Host() = default;

double Host::frame_seconds() const { return pacer_->frame_seconds(); }
double Host::frame_cap() const { return pacer_->cap; }
void Host::set_frame_cap(double frames_per_second) { pacer_->cap = frames_per_second; }
void Host::set_loading(bool loading) { pacer_->loading = loading; }
int Host::fps() const { return pacer_->fps(); }

double Host::milliseconds() const { return pacer_->seconds() * milliseconds_a_second; }

void Host::set_milliseconds(double milliseconds) {
  pacer_->set_seconds(milliseconds / milliseconds_a_second);
}

DateTime Host::now() const { return calendar_ ? *calendar_ : platform::local_time(); }

// Hands out the seed in store and draws its successor. With an option of 7, the first call gives 7
// and later ones come from a generator seeded with ~7, which is -8.
std::int64_t Host::fresh_seed() { return std::exchange(next_seed_, draw_seed(seeds_)); }

void Host::set_fullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (window_) window_->set_fullscreen(fullscreen);
}

void Host::set_power_saving(bool allowed) {
  power_saving_ = allowed;
  if (window_) window_->allow_screen_saver(allowed);
}

void Host::play_haptic(int effect) {
  // Remembered even without a window, and for effect numbers that no family covers.
  last_haptic_ = effect;
  if (window_) window_->rumble(rumble_for(effect));
}

void Host::stop_haptic() {
  last_haptic_.reset();
  if (window_) window_->rumble({});
}

void Host::set_dialogs(std::unique_ptr<Dialogs> dialogs) { dialogs_ = std::move(dialogs); }
void Host::set_store(std::unique_ptr<StoreServices> store) { store_ = std::move(store); }

// The callback captures this host and the request number, so the host must outlive the open
// prompt. An accepted empty text and a cancelled prompt both give an empty `text`; only `accepted`
// tells them apart.
int Host::ask_text(std::string_view question, std::string_view suggested) {
  const int request = prompts_opened_++;
  dialogs_->ask_async(question, suggested, [this, request](const Dialogs::Answer& answer) {
    post({.kind = AsyncEvent::Kind::prompt_answered,
          .request = request,
          .accepted = answer.has_value(),
          .text = answer.value_or("")});
  });
  return request;
}

std::vector<AsyncEvent> Host::take_posted() {
  // Polled first, so that prompts answered by now are part of this batch. The exchange leaves the
  // queue empty, and events posted while the batch is handled wait for the next call.
  dialogs_->poll();
  return std::exchange(posted_, {});
}

void start_program() {
  std::signal(SIGXFSZ, SIG_IGN);
  platform::open_missing_standard_streams();
}

void fatal_error(std::string_view text) {
  // Written before the box opens, since a box may hold the program until it is closed and the line
  // should be out by then.
  report_failure(text);
  host().dialogs().show_message(text);
  throw FatalError(std::string(text));
}

// Makes dialogs of its own from the options, because `host()` cannot be relied on before the
// runtime is made.
void fatal_error_at_start(const RuntimeOptions& options, std::string_view text) {
  report_failure(text);
  // Dialogs that never block stand in for the rest, and have nobody to tell.
  if (options.video == VideoBackend::window) make_dialogs(options)->show_message(text);
  throw FatalError(std::string(text));
}

}  // namespace rt
