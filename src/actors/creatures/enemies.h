#pragma once

// The hostile kinds. Most differ only by their template and their sheets.

#include "actors/creatures/enemy_basic.h"

namespace mv {

/// A kind that adds nothing to its family.
template <class Family, rt::ObjectId number>
class PlainKind : public Family {
 public:
  static constexpr rt::ObjectId object = number;
};

class undead_basic : public enemy_basic {
 public:
  static constexpr rt::ObjectId object = Obj::undead_basic;
  void on_create() override;
  void on_destroy() override;
};
using wight = PlainKind<undead_basic, Obj::wight>;
using skeleton = PlainKind<undead_basic, Obj::skeleton>;
using revenant = PlainKind<undead_basic, Obj::revenant>;
using wraith = PlainKind<undead_basic, Obj::wraith>;
using lich = PlainKind<undead_basic, Obj::lich>;

class demonic_basic : public enemy_basic {
 public:
  static constexpr rt::ObjectId object = Obj::demonic_basic;
  void on_create() override;
};
using imp = PlainKind<demonic_basic, Obj::imp>;
using archdemon = PlainKind<demonic_basic, Obj::archdemon>;
using demon = PlainKind<demonic_basic, Obj::demon>;
using brute = PlainKind<demonic_basic, Obj::brute>;
using fiend = PlainKind<demonic_basic, Obj::fiend>;
using gremlin = PlainKind<demonic_basic, Obj::gremlin>;

class humanoid_basic : public enemy_basic {
 public:
  static constexpr rt::ObjectId object = Obj::humanoid_basic;
  void on_create() override;
};
using thief = PlainKind<humanoid_basic, Obj::thief>;
using poacher = PlainKind<humanoid_basic, Obj::poacher>;
using bandit = PlainKind<humanoid_basic, Obj::bandit>;

class orc : public humanoid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::orc;
  void on_create() override;
};

class high_knight : public humanoid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::high_knight;
  void on_create() override;

  ItemKey wielded;  ///< every other knight has the order's sword
};

/// Robs the player with Wexley, and gives it all back when he is gone.
class Tobbin : public humanoid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::Tobbin;
  void on_create() override;
  void on_alarm(int slot) override;
  void on_destroy() override;

 private:
  static constexpr int speak_alarm = 4;
};

class Wexley : public humanoid_basic {
 public:
  static constexpr rt::ObjectId object = Obj::Wexley;
  void on_create() override;
};

using trickster = PlainKind<enemy_basic, Obj::trickster>;

/// Leaves a trail of lava.
class lava_slime : public enemy_basic {
 public:
  static constexpr rt::ObjectId object = Obj::lava_slime;
  void on_create() override;
  void on_alarm(int slot) override;

 private:
  static constexpr int drip_alarm = 5;
};

/// A boulder that winces when it is hit.
class Sock_The_Rock : public enemy_basic {
 public:
  static constexpr rt::ObjectId object = Obj::Sock_The_Rock;
  void on_draw() override;
};

}  // namespace mv
