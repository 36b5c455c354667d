#include "actors/weapons/striker.h"

#include "actors/inventory/loot.h"
#include "actors/objects/plants.h"
#include "core/chance.h"
#include "effects/particles.h"
#include "runtime/collision/collisions.h"

namespace mv {

namespace {

void stir_up_something(grass& tuft) {
  const Vec2 centre = tuft.position() + half_cell;
  const ItemKey found = pick<ItemKey>({Item::none, Spr::Madness_Moss_spr, Spr::Cave_Mushroom_spr});
  if (!found) {
    rt::spawn(Obj::grapple_bug, centre);
    return;
  }
  // A find comes out where its holder stands, and grass stands at its corner.
  const Vec2 corner = tuft.position();
  tuft.move_to(centre);
  Open_Chest(tuft, {.item = found});
  tuft.move_to(corner);
}

void cut(grass& tuft) {
  constexpr int find_odds = 4;
  PST[tuft.particle_index].colour = {tuft.image_blend, rt::darkened(tuft.image_blend, 0.5)};
  Pburst(psys_above, Rect::at(tuft.position(), half_cell * 2), tuft.particle_index,
         rt::rng().whole(5, 8));
  tuft.cut_down();
  if (risk(find_odds)) stir_up_something(tuft);
}

}  // namespace

void striker_basic::on_collisions() {
  for (grass& tuft : rt::touching<grass>(*this)) {
    if (tuft.sprite_index == tuft.uncut_sprite) cut(tuft);
    if (flammable) tuft.catch_fire();
  }
}

void striker_basic::leave_trail(Fx type, int count) const {
  // A bolt stands still in frozen time, and its trail would heap up where it stands.
  if (!timing().frozen()) Pburst(psys_above, position(), type, count);
}

}  // namespace mv
