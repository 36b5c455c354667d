#pragma once

#include <string_view>

namespace rt {

/// A store's game services. Requests return at once; the answers are posted to the host as
/// `AsyncEvent`s. This base class is the desktop's: there is no store, so nobody ever signs in.
class StoreServices {
 public:
  /// The "id" of the answer that carries the player's "name" and "playerid".
  static constexpr int own_player_answer = 1002;

  virtual ~StoreServices() = default;

  virtual bool available() const { return false; }
  virtual bool signed_in() const { return false; }
  virtual void sign_in() {}

  virtual void show_achievements() {}
  virtual void post_achievement(std::string_view /*achievement*/, double /*percent*/) {}
  virtual void increment_achievement(std::string_view /*achievement*/, int /*steps*/) {}
  virtual void post_score(std::string_view /*leaderboard*/, double /*score*/) {}

  virtual void request_leaderboard(std::string_view /*leaderboard*/, int /*first*/, int /*last*/,
                                   int /*filter*/) {}
  virtual void request_challenges() {}
  virtual void request_friends() {}
  virtual void request_progress() {}
};

}  // namespace rt
