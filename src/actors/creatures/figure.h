#pragma once

// How a creature looks, and its drawing.

#include "core/basics.h"
#include "runtime/graphics/style.h"
#include "runtime/world/timeline.h"

namespace mv {

class entity;

/// What a creature shows in its hands. `entity::set_onhand` derives it from the stats.
struct OnHand {
  enum class Grip { none, melee_weapon, staff };

  Grip grip = Grip::none;
  rt::SpriteId weapon = rt::SpriteId::none;
  rt::SpriteId shield = rt::SpriteId::none;
};

struct Figure {
  static constexpr int blink_moments = 5;

  Vec2 draw_scale{1, 1};  ///< the image scale with the squash and stretch of walking
  OnHand onhand;
  bool draw_wielded = true;  ///< false hides held items, hands and eyelids
  double staff_pulse = 1;    ///< the length of the staff's cooldown, in ticks

  double wield_y = 0;     ///< the held item's bob
  double wield_sway = 0;  ///< the bob's phase
  double wield_wave = 0;  ///< the held item's wobble, in degrees
  Vec2 last_sway_at;

  double entity_height = 0;  ///< lowers the eyelids
  bool face_covered = false;
  double eyeblink = 0;  ///< the eyelids' height
  rt::Timeline Blinking{blink_moments};
};

/// The creature with what it holds, but without its shadow on the ground.
void draw_entity(const entity& self);
/// The same with its middle on `at`, as in the stairwell that it walks down.
void draw_entity(const entity& self, Vec2 at);

/// The creature at another place; `look` is as for a sprite of its size, and its frame is ignored.
void draw_player_new(const entity& self, Vec2 at, const rt::Look& look);

/// The line round a character, in room pixels.
inline constexpr double character_outline = 0.25;
/// Any sprite with a thin dark line round it, `thickness` of its own pixels wide.
void draw_outlined(rt::SpriteId sprite, Vec2 at, const rt::Look& look,
                   double thickness = character_outline);

}  // namespace mv
