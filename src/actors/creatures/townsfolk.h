#pragma once

// Characters that mean the player no harm.

#include "actors/creatures/entity.h"

namespace mv {

/// Roams between the main rooms, whatever its behaviour.
class wandering_npc_basic : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::wandering_npc_basic;
  void on_step() override;
};

class wanderer : public wandering_npc_basic {
 public:
  static constexpr rt::ObjectId object = Obj::wanderer;
};

/// Turns toward the nearest creature, or toward the player when that is close.
class staring_npc_basic : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::staring_npc_basic;
  void on_step() override;
};

class guildmaster : public staring_npc_basic {
 public:
  static constexpr rt::ObjectId object = Obj::guildmaster;
};

class king : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::king;

  int defense_level = 1;
};

/// Welcomes the player to the guild, once.
class bounty_hunter : public entity {
 public:
  static constexpr rt::ObjectId object = Obj::bounty_hunter;
  void on_step() override;

 private:
  bool said = false;
};

}  // namespace mv
