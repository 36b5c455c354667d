/*
 * Builds the parts of a runtime in the order they depend on each other, publishes them through a
 * per-thread pointer and drives the frames. The free functions at the end read that pointer, so
 * the parts made after it is set can use them too. In a frame, window events join those queued by
 * `push`, go to the input, the host and the world, and then the world steps and draws before the
 * sound advances, the window presents and the pacer ends the frame.
 */
#include "runtime/runtime.h"

#include <cassert>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/recording.h"
#include "runtime/graphics/backend.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"
#include "runtime/host/pacer.h"
#include "runtime/input/input.h"
#include "runtime/particles/particles.h"
#include "runtime/platform/system.h"
#include "runtime/platform/window.h"
#include "runtime/startup_error.h"
#include "runtime/world/world.h"

namespace rt {
namespace {

// Each thread has its own pointer, so a runtime made on one thread is not found from another.
thread_local Runtime::Parts* current = nullptr;

/// Makes a runtime the current one while it lives, and then the one before it again.
class MakeCurrent {
 public:
  explicit MakeCurrent(Runtime::Parts* parts) : previous_(std::exchange(current, parts)) {}
  MakeCurrent(const MakeCurrent&) = delete;
  MakeCurrent& operator=(const MakeCurrent&) = delete;
  // Puts back what was current at construction, so nested runtimes must end on their own thread,
  // in the reverse order of their making.
  ~MakeCurrent() { current = previous_; }

 private:
  Runtime::Parts* previous_;
};

Runtime::Parts& current_parts() {
  assert(current && "this needs an rt::Runtime");
  return *current;
}

std::unique_ptr<Window> open_window(const RuntimeOptions& options) {
  // The null window stands for a run without video from here on: it selects the null graphics back
  // end, and `frame` then takes its size from the host and presents nothing.
  if (options.video == VideoBackend::none) return nullptr;
  return std::make_unique<Window>(options);
}

Graphics make_graphics(bool has_window, const Sprites& sprites, Vec2 size) {
  try {
    return {has_window ? make_gl_backend() : make_null_backend(), sprites, size};
  } catch (const std::runtime_error& error) {
    // Keeps the promise that starting fails with a `StartupError`, whose text can be shown to the
    // player.
    throw StartupError(error.what());
  }
}

std::unique_ptr<Mixer> open_mixer(AudioBackend backend, Recording& recording) {
  if (backend == AudioBackend::none) return nullptr;
  std::unique_ptr<Mixer> mixer =
      backend == AudioBackend::device ? open_device_mixer() : open_loopback_mixer(recording);
  // A missing device does not stop the start: the null mixer goes on to `Audio`, just as it does
  // for `AudioBackend::none`.
  if (!mixer) debug_output("There is no sound device, so the game is silent.");
  return mixer;
}

}  // namespace

/// Each part may use those above it, up to its own destruction.
struct Runtime::Parts {
  Parts(const RuntimeOptions& options, const Assets& assets)
      : window(open_window(options)),
        host(options, window.get()),
        random(options.seed ? *options.seed : host.fresh_seed()),
        sprites(assets.graphics),
        graphics(make_graphics(window != nullptr, sprites, host.window_size())),
        audio(assets.sounds, open_mixer(options.audio, recording)) {}

  std::unique_ptr<Window> window;
  Host host;
  // The members below may call `world()`, `rng()` and the like while they are built and, since
  // members are destroyed in reverse order, while they are torn down.
  MakeCurrent make_current{this};  // not before the host, which every file access asks
  Random random;
  Input input;
  Sprites sprites;
  Graphics graphics;
  Recording recording;
  Audio audio;
  Particles particles;
  World world;
  std::vector<Event> pushed;
};

Runtime::Runtime(const RuntimeOptions& options) {
  platform::return_large_blocks();
  const auto assets = options.loaded_assets ? options.loaded_assets : load_assets(options.assets);
  parts_ = std::make_unique<Parts>(options, *assets);
}

// Instance destructors run here while the parts are still whole. Left to the destruction of
// `Parts`, they would run with the world already being torn down.
Runtime::~Runtime() { free_instances(); }

bool Runtime::exists() { return current != nullptr; }

void Runtime::frame() {
  if (!running()) return;
  Pacer& pacer = *parts_->host.pacer_;
  Window* const window = parts_->window.get();

  deliver_events();
  parts_->world.step();
  // Asked once, so that beginning, ending and presenting the picture agree even if a draw event
  // changes the answer.
  const bool draws = parts_->world.will_draw();
  if (draws) {
    if (window) {
      parts_->graphics.begin_frame(window->drawable_size(), window->frame_fit());
    } else {
      parts_->graphics.begin_frame(parts_->host.window_size());
    }
    parts_->world.draw();
    parts_->graphics.end_frame();
  }
  parts_->audio.advance(pacer.frame_seconds());
  if (window) {
    window->show_cursor(parts_->input.cursor_visible);
    if (draws) window->present(pacer.follows_display());
  }
  pacer.finish_frame();
}

void Runtime::deliver_events() {
  if (parts_->window) {
    // Window events go behind those already queued by `push`, so the pushed ones are delivered
    // first.
    for (const Event& event : parts_->window->poll()) push(event);
  }
  parts_->input.begin_frame();
  // The queue is moved out before the loop, so an event pushed while these are handled waits for
  // the next frame and cannot disturb the iteration.
  for (const Event& event : std::exchange(parts_->pushed, {})) {
    parts_->input.apply(event);
    if (const auto* focus = std::get_if<FocusEvent>(&event)) {
      parts_->host.set_focus(focus->focused);
    } else if (const auto* plug = std::get_if<PadPlugEvent>(&event)) {
      using enum AsyncEvent::Kind;
      // Posted rather than delivered here, so it reaches the world through the loop below, still
      // in this frame.
      parts_->host.post({.kind = plug->connected ? pad_discovered : pad_lost, .pad = plug->pad});
    } else if (std::holds_alternative<QuitEvent>(event)) {
      parts_->world.end_game();
    }
  }
  for (const AsyncEvent& event : parts_->host.take_posted()) {
    // Asked again for each event, because a quit above or an earlier handler may have ended the
    // game.
    if (running()) parts_->world.deliver(event);
  }
}

void Runtime::run_frames(int count) {
  for (int done = 0; done < count; ++done) frame();
}

void Runtime::run() {
  while (running()) frame();
}

bool Runtime::running() const { return !parts_->world.ended(); }
void Runtime::push(const Event& event) { parts_->pushed.push_back(event); }
void Runtime::free_instances() { parts_->world.free_instances(); }
const Recording& Runtime::recording() const { return parts_->recording; }

ScriptedDialogs& Runtime::scripted_dialogs() {
  // The cast to a reference throws `std::bad_cast` if the host's dialogs are of another kind.
  return dynamic_cast<ScriptedDialogs&>(parts_->host.dialogs());
}

Host& host() { return current_parts().host; }
Random& rng() { return current_parts().random; }
Input& input() { return current_parts().input; }
Sprites& sprites() { return current_parts().sprites; }
Graphics& gfx() { return current_parts().graphics; }
Audio& audio() { return current_parts().audio; }
Particles& particles() { return current_parts().particles; }
World& world() { return current_parts().world; }

}  // namespace rt
