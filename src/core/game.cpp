#include "core/game.h"

#include <atomic>
#include <cassert>

namespace mv {

StateStore::~StateStore() {
  while (!owned_.empty()) owned_.pop_back();
}

std::size_t StateStore::claim_slot() {
  static std::atomic<std::size_t> claimed = 0;
  return claimed++;
}

void StateStore::adopt(std::size_t slot, Owner state) {
  if (slot >= by_slot_.size()) by_slot_.resize(slot + 1);
  by_slot_[slot] = state.get();
  owned_.push_back(std::move(state));
}

Game::Game() {
  assert(running_ == nullptr);
  running_ = this;
}

Game::~Game() {
  run_.reset();
  running_ = nullptr;
}

FloorScope::FloorScope() { Game::running().floor_ = &states_; }

FloorScope::~FloorScope() {
  // The old floor's controller is freed after the frame, when the next one has taken over.
  Game* game = Game::running_;
  if (game != nullptr && game->floor_ == &states_) game->floor_ = nullptr;
}

}  // namespace mv
