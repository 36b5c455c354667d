// What the player walks into: food, items, ghasts and stairs.

#include "actors/creatures/enemy_basic.h"
#include "actors/inventory/bag.h"
#include "actors/objects/coins.h"
#include "actors/objects/floor_items.h"
#include "actors/objects/stairs.h"
#include "actors/player/player.h"
#include "actors/player/silhouette.h"
#include "core/camera.h"
#include "core/colours.h"
#include "core/floor_flow.h"
#include "core/sound.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/popper.h"
#include "runtime/collision/collisions.h"

#include <utility>

namespace mv {
namespace {

constexpr double health_per_heal = 10;
constexpr double ghast_dread = 0.3;  // sanity lost each step
constexpr Vec2 overhead{0, -8};

void eat(player& self, food_class& food) {
  // A poor metabolism cannot make food harmful: a heal of 2 with metabolism -3 is raised from -1
  // to 1, which restores 10 health.
  const double heal = std::max(food.heal + self.GS(Stat::metabolism), 1.0);
  self.Estat[Stat::health] += heal * health_per_heal;
  if (self.GS(Stat::health) > player::full_health) self.Estat[Stat::health] = player::full_health;

  Saudio_play_sound(Snd::eat_snd);
  pop_message(get_item_info(food.sprite_index).tooltip, Col::green);
  const bool wondrous = food.sprite_index == Spr::Unicorn_Haunch_spr;
  if (wondrous) Pburst(psys_above, self.position() + overhead / 2, Fx::healing_glow);
  // The wondrous food's text starts 16 pixels up instead of 8, clear of the glow that bursts at 4.
  pop(self.position() + overhead * (wondrous ? 2 : 1),
      number_text(heal) + " " + string_normalize(rt::sprites()[food.sprite_index].name),
      PopStyle::heal);
  // Destroyed last, since the message, the glow and the text all read its sprite.
  food.destroy();
}

void pocket(dropped_item& item) {
  // The flag is spent on the first touch, even if the bag turns out to be full. Without that, the
  // message about room would return on each step that the player stands on the item.
  if (!std::exchange(item.pickup, false)) return;
  const std::string name = get_item_name(item.item_index);
  if (!secret_pick_up_item({item.item_index, item.count})) {
    return pop_message("There's no room in your inventory for " + name + ".",
                       colors[Hue::body_text]);
  }
  pop(item.position() + overhead, name, PopStyle::item);
  Saudio_play_sound(Snd::item_pickup_snd);
  item.destroy();
}

/// Nothing may attack during the descent.
void turn_to_silhouette(enemy_basic& foe) {
  // The shape copies the enemy's look, so it must be made before the enemy is destroyed. The frame
  // comes from the enemy's facing, and image_speed is 0 in the silhouette, so the pose holds.
  auto& shape = rt::spawn<silhouette>(foe.position());
  shape.sprite_index = foe.sprite_index;
  shape.image_index = foe.sheet_frame(foe.square_direction);
  shape.image_angle = foe.image_angle;
  shape.visible = foe.visible;
  // Both flags have to be set before destroy(), so that they are in place when the enemy goes.
  foe.show_death = false;
  foe.nopoints = true;
  foe.destroy();
}

// Hides and stops the player, hands the camera to the stairs, and replaces the enemies before the
// scene starts.
void start_down(player& self, decend& stairs) {
  self.speed = 0;
  self.visible = false;
  camera().view_target = stairs;
  for (enemy_basic& foe : rt::instances_of<enemy_basic>()) turn_to_silhouette(foe);
  stairs.start_scene();
}

}  // namespace

void player::on_collisions() {
  entity::on_collisions();
  for (item_basic& found : rt::touching<item_basic>(*this)) gather(found);
  // The loss grows with the number of ghasts touched: two of them take 0.6 in a step.
  character().sanity -= ghast_dread * static_cast<double>(rt::touching(*this, Obj::ghast).size());
  // Tested before the stairs, so that a dead player who lies on them does not leave the floor.
  if (character().player_dead) return;

  if (decend* stairs = rt::first_hit<decend>(rt::Placed(*this))) start_down(*this, *stairs);
  if (rt::hits(rt::Placed(*this), Obj::ascend)) floor_changer().Transition_Player(Exit::stairs_up);
}

// A weapon's swing can reach this as well as the player's own touch, hence its own test for death.
// Something that matches none of the three casts is left as it is.
void player::gather(rt::Instance& found) {
  if (character().player_dead) return;
  if (auto* coin = rt::as<currency_basic>(&found)) collect(*coin);
  if (auto* food = rt::as<food_class>(&found)) eat(*this, *food);
  if (auto* item = rt::as<dropped_item>(&found)) pocket(*item);
}

}  // namespace mv
