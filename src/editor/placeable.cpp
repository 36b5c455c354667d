#include "editor/placeable.h"

#include <algorithm>

#include "core/containers.h"
#include "core/grids/level_grid.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

/// Any other type without a sprite is a base type, or gets its looks from its maker.
constexpr rt::ObjectId unseen_fixtures[] = {
    Obj::hid_wall,
    Obj::hidden_room_controller,
    Obj::guild_room_controller,
    Obj::invisible_light,
    Obj::nonactive_invisible_light,
    Obj::sight_blocker,
    Obj::ladder,
    Obj::lava_splash,
    Obj::pyromancer_controller,
    Obj::pyromancer_lava_floor,
};

/// These and their descendants are only ever made by something else.
constexpr rt::ObjectId made_in_play[] = {
    Obj::controller_basic, Obj::play_button, Obj::death,
    Obj::game_over,        Obj::popper,      Obj::striker_basic,
    Obj::bow_basic,        Obj::whip_basic,  Obj::potion_projectile_basic,
    Obj::arrow_shake,      Obj::impailer,
};

/// A creature cannot come to life until someone lends it a template.
constexpr rt::ObjectId without_template[] = {Obj::Tobbin, Obj::Wexley, Obj::high_knight, Obj::king,
                                             Obj::bounty_hunter};

}  // namespace

int layer_for(rt::ObjectId object) {
  return object_is_related(object, Obj::entity) ? Layer::creature : Layer::object;
}

bool can_be_placed(rt::ObjectId object, int layer) {
  if (object == Obj::player) return layer == Layer::creature;
  const rt::ObjectInfo* type = find_object(object);
  if (type == nullptr || contains(without_template, object)) return false;
  if (type->sprite == rt::SpriteId::none) return contains(unseen_fixtures, object);
  return std::ranges::none_of(
      made_in_play, [object](rt::ObjectId family) { return object_is_related(object, family); });
}

}  // namespace mv
