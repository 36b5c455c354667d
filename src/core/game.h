#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace mv {

/// Holds one object of each type asked for, made on first use and freed newest first. It lets every
/// folder declare its own state without a header that gathers them all.
class StateStore {
 public:
  StateStore() = default;
  StateStore(const StateStore&) = delete;
  StateStore& operator=(const StateStore&) = delete;
  ~StateStore();

  template <class State>
  State& get() {
    static const std::size_t slot = claim_slot();
    if (slot >= by_slot_.size() || by_slot_[slot] == nullptr) {
      adopt(slot, {new State(), [](void* state) { delete static_cast<State*>(state); }});
    }
    return *static_cast<State*>(by_slot_[slot]);
  }

 private:
  using Owner = std::unique_ptr<void, void (*)(void*)>;

  static std::size_t claim_slot();
  void adopt(std::size_t slot, Owner state);

  std::vector<void*> by_slot_;
  std::vector<Owner> owned_;
};

/// Owns the state that lasts from start-up to the end of the program. While it lives it is this
/// thread's running game.
class Game {
 public:
  Game();
  ~Game();

  static Game& running() { return *running_; }

  StateStore& run_states() { return *run_; }
  StateStore& floor_states() { return floor_ != nullptr ? *floor_ : *run_; }

 private:
  friend class FloorScope;

  static inline constinit thread_local Game* running_ = nullptr;

  std::unique_ptr<StateStore> run_ = std::make_unique<StateStore>();
  StateStore* floor_ = nullptr;
};

/// A controller's share of the state: it starts afresh with the controller and goes with it.
class FloorScope {
 public:
  FloorScope();
  ~FloorScope();

 private:
  StateStore states_;
};

/// State that lasts as long as the game. Wrap it in a named accessor beside the struct.
template <class State>
State& run_state() {
  return Game::running().run_states().get<State>();
}

/// State that lasts one floor. Wrap it in a named accessor beside the struct.
template <class State>
State& floor_state() {
  return Game::running().floor_states().get<State>();
}

/// For the few calls that go up the folders: the caller declares an interface, and start-up
/// supplies the one object that serves it.
template <class Interface>
void supply(std::unique_ptr<Interface> service) {
  run_state<std::unique_ptr<Interface>>() = std::move(service);
}
template <class Interface>
Interface& supplied() {
  return *run_state<std::unique_ptr<Interface>>();
}

}  // namespace mv
