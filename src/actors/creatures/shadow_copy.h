#pragma once

#include <array>

#include "actors/creatures/entity.h"

namespace mv {

/// A flickering double that keeps beside its host and uses an item whenever the host does.
class shadow_copy : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::shadow_copy;

  void on_destroy() override;
  void on_step() override;

  /// Takes the host's stats (but not its gold), sheet and held item, and follows at `offset`.
  void mimic(const entity& new_host, Vec2 offset);
  /// The behaviour of a copy.
  void B_copy();

  rt::Handle<entity> host;
  std::array<Vec2, 4> SD;  ///< its corners from its position, clockwise from the top-left one

 protected:
  void come_alive() override;

 private:
  void Shadow_Init();
  void Shadow_Step();
  void take_hosts_look();

  Vec2 offset_;
};

}  // namespace mv
