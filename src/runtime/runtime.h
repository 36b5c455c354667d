#pragma once

#include <memory>

#include "runtime/input/events.h"
#include "runtime/options.h"

namespace rt {

class ScriptedDialogs;
struct Recording;

/// Owns every part of the runtime and runs its frames. While it lives it is its thread's current
/// one, which `world()`, `gfx()`, `sprites()`, `particles()`, `rng()`, `input()`, `audio()` and
/// `host()` reach. Make it before the game's state and let it outlive that.
class Runtime {
 public:
  /// Throws `StartupError`.
  explicit Runtime(const RuntimeOptions& options = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  /// Whether this thread has a current runtime.
  static bool exists();

  /// Delivers input and asynchronous events, steps, draws, presents and waits for the next frame.
  void frame();
  void run_frames(int count);
  /// Runs frames until the game ends.
  void run();
  bool running() const;

  /// Queues an event for the next frame, exactly as if the platform had reported it.
  void push(const Event& event);

  /// Frees every instance, running no events. Call it before destroying state that their
  /// destructors use.
  void free_instances();

  /// The dialogs of a runtime without a real window, until `Host::set_dialogs` replaces them.
  ScriptedDialogs& scripted_dialogs();
  /// All sound so far; empty unless the audio back end is `loopback`.
  const Recording& recording() const;

  struct Parts;

 private:
  void deliver_events();

  std::unique_ptr<Parts> parts_;
};

}  // namespace rt
