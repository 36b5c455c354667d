/*
 * Fills a chest by its kind's row in a table, then opens and fades it once it is broken. The base
 * class calls fall_apart on each step after the break: the first call lets out the contents, and
 * the later ones turn the rays and fade the chest until it is destroyed.
 */
#include "actors/objects/chests.h"

#include <algorithm>
#include <optional>

#include "actors/inventory/loot.h"
#include "core/drawing.h"
#include "core/numbers.h"
#include "runtime/host/host.h"
#include "runtime/random.h"

namespace mv {
namespace {

// A roll takes precedence over the fixed item. With neither, the chest is empty.
struct ChestKind {
  rt::ObjectId object;
  std::optional<Treasure> roll{};
  ItemKey item{};  ///< when there is no roll
  int palette_column = 0;
  bool centred = false;
};

constexpr ChestKind chest_kinds[] = {
    {.object = Obj::treasure_chest, .roll = Treasure::any},
    {.object = Obj::havenstone_chest, .item = Item::travel_stone},
    {.object = Obj::poison_chest, .roll = Treasure::everything, .palette_column = 1},
    {.object = Obj::food_chest, .roll = Treasure::food, .palette_column = 2},
    {.object = Obj::key_chest, .item = Item::key, .palette_column = 4},
    {.object = Obj::armour_chest, .roll = Treasure::armour, .palette_column = 5, .centred = true},
    {.object = Obj::weapons_chest, .roll = Treasure::weapons, .palette_column = 7, .centred = true},
};

ChestKind kind_of(rt::ObjectId object) {
  const ChestKind* found = std::ranges::find(chest_kinds, object, &ChestKind::object);
  // An object without a row gets an empty chest in palette column 0, set off centre.
  return found != std::end(chest_kinds) ? *found : ChestKind{.object = object};
}

}  // namespace

void treasure_chest_basic::on_create() {
  breakable_basic::on_create();
  const ChestKind kind = kind_of(object_index());
  bounce = 1;
  psound = Snd::chest_hit_snd;
  palette_index = kind.palette_column;
  rotr = rt::rng().real(360);
  if (!kind.centred) stand_off_centre();
  // This is the chest's first content; Plant_Determinants may replace it with a scroll later in
  // the load.
  carry = kind.roll ? grab_treasure(*kind.roll) : Carry{.item = kind.item};
  if (kind.object == Obj::key_chest) rt::debug_output("Key Made");
}

void treasure_chest_basic::fall_apart() {
  constexpr double turn_per_tick = 5, fade_per_tick = 0.025, faded = 0.1;
  if (!fade) {
    fade = true;
    image_index = 1;
    // An open chest stops colliding while it fades.
    collidable = false;
    Open_Chest(*this, carry);
    // Emptied at once, so a fading chest no longer shows gold or an item to whoever looks at its
    // carry.
    carry = {};
    return;
  }
  rotr += turn_per_tick * time_factor();
  image_alpha -= fade_per_tick * time_factor();
  // From full alpha at a time factor of 1, the fade takes about (1 - 0.1) / 0.025 = 36 ticks.
  if (image_alpha < faded) destroy();
}

void treasure_chest_basic::on_draw() {
  if (!true_draw) return;
  // The rays are drawn first so that they lie behind the chest.
  if (fade) draw_rays();
  draw_sprite_palette(*this, Spr::chest_pal, palette_index);
}

void treasure_chest_basic::draw_rays() const {
  constexpr int rays = 6;
  constexpr double flicker = 0.2;
  // The six rays stand 60 degrees apart. Their length follows the fade, from a scale of about 2 at
  // full alpha to 1.1 at the end, give or take the flicker.
  for (int ray = 0; ray < rays; ++ray) {
    rt::gfx().draw_sprite(
        Spr::chest_ray_spr, position(),
        {.scale = {image_alpha + 1 + flicker * yvector(rotr), 1 + flicker * xvector(rotr)},
         .angle = rotr + ray * 360.0 / rays,
         .colour = rt::mix(Col::yellow, Col::white, 0.5),
         .alpha = image_alpha});
  }
}

}  // namespace mv
