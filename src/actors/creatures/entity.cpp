// A creature's life: its creation, its alarms and the order of its step.

#include "actors/creatures/entity.h"

#include "actors/creatures/damage_carrier.h"
#include "actors/creatures/sheets.h"
#include "actors/weapons/swing.h"
#include "core/chance.h"
#include "core/dungeon.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/queries.h"
#include "effects/particles.h"
#include "items/item_map.h"
#include "items/templates.h"
#include "runtime/collision/collisions.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr std::array<double, Figure::blink_moments> eyelid_heights = {0.4, 0.8, 0.5, 0.2, 0};

double ticks_to_next_blink() { return (3 + rt::rng().real()) * ticks_per_second; }

// With experience 0, level 2, armour 3, aim 50 and speed 1 this is (0 + 20 + 6 + 5 + 3) * 0.1 =
// 3.4.
double experience_value(const Stats& stats) {
  return (stats[Stat::experience] + stats[Stat::level] * 10 + stats[Stat::armour] * 2 +
          stats[Stat::aim] * 0.1 + stats[Stat::speed] * 3) *
         0.1;
}

Cell cell_under(Vec2 position) {
  return held_to_floor(nearest_cell((position - half_cell) / cell_size));
}

// Stops at zero instead of crossing it: 0.5 by 0.2 gives 0.3, and 0.1 by 0.2 gives 0.
double toward_zero(double value, double by) { return value - std::clamp(value, -by, by); }

void entity_set_sprites(entity& self) {
  constexpr double on_its_side = -90, corpse_life = 3;
  const SheetVariant* variant = Entity_Find_Sprite(self.object_index());
  if (!variant) return;
  self.sprite_index = variant->sprite.id();
  self.hand_color = variant->skintone;
  // The particle belongs to the kind, so each new creature overwrites its sprite;
  // enemy_basic::die_in_view passes the dying one's own.
  PT_set(creature_particle(self.object_index()), {.sprite = {self.sprite_index},
                                                  .scale = {sheet_scale, sheet_scale},
                                                  .orientation = {on_its_side},
                                                  .life = {corpse_life}});
}

}  // namespace

void entity::on_create() {
  anchored_speed = speed;
  cell = home = cell_under(position());
  image_speed = 0;
  mask_index = Spr::entity_mask;
  figure.last_sway_at = position();
  // Without stats it has been destroyed already. Overrides of on_create in derived kinds run on
  // after this return, so they have to allow for that, as pocket_treasure does.
  if (!Init_Stats()) return;

  come_alive();
  Init_Status_Effects();
  Init_Speech(*this);
  set_onhand();
  Dalarm[ActorAlarm::blink] = ticks_to_next_blink();
}

bool entity::Init_Stats() {
  const std::optional<Stats> stats = starting_stats();
  if (!stats) {
    MV_Error("Init_Stats - Failed to find entity's map.", Severity::minor);
    // Cleared before destroy, so that on_destroy shows no death and drops no loot.
    show_death = false;
    destroy();
    return false;
  }
  Estat = *stats;
  Estat[Stat::experience] = experience_value(Estat);
  return true;
}

std::optional<Stats> entity::starting_stats() {
  const entity_template* map_index = find_template(Entity_Map(), object_index());
  if (!map_index) return std::nullopt;
  is_shadow = map_index->Shadow;
  return map_index->stats();
}

void entity::come_alive() {
  Entity_Sprite_Add(object_index());
  Entity_AI(*this);
  entity_set_sprites(*this);
  Faction_Init(*this);
}

void entity::set_onhand() {
  const ItemType held = get_item_info(Estat.held_item).type;
  figure.onhand = {.weapon = real_item_sprite(Estat.held_item),
                   .shield = real_item_sprite(Estat.shield)};
  if (held == ItemType::melee_weapon) figure.onhand.grip = OnHand::Grip::melee_weapon;
  if (held == ItemType::staff) figure.onhand.grip = OnHand::Grip::staff;
}

void entity::on_destroy() {
  for (melee_weapon_basic& swing : rt::instances_of<melee_weapon_basic>()) {
    if (swing.M.is(*this)) swing.destroy();
  }
}

void entity::on_alarm(int slot) {
  if (slot == spell_ready_alarm) can_shoot = true;
}

void entity::on_user_event(int number) {
  constexpr int least_think_ticks = 15, most_think_ticks = 20;
  switch (number) {
    case ActorAlarm::ai_tick:
      Process_AI(*this);
      // Each thought sets the next one 15 to 20 ticks ahead; the random gap keeps creatures from
      // thinking in step.
      Dalarm[ActorAlarm::ai_tick] = rt::rng().whole(least_think_ticks, most_think_ticks);
      break;
    case ActorAlarm::blink:
      figure.Blinking.start();
      Dalarm[ActorAlarm::blink] = ticks_to_next_blink();
      break;
    case ActorAlarm::daze_over: status.dazed = false; break;
    case ActorAlarm::stun_over: melee_hit = true_hit = false; break;
    case ActorAlarm::hide_health: drawing_health = false; break;
    default: Actor::on_user_event(number);
  }
}

// Alarms go first, so a stun or daze that ends now no longer counts in this step. espeed is read
// afresh from the stat before think, because review_target halves it for a creature that isn't
// chasing; kept from step to step it would dwindle to nothing.
void entity::on_step() {
  constexpr double depth_of_feet = 12;
  Delta_Alarm_Step(*this, Dalarm);
  figure.Blinking.advance(time_factor(),
                          [this](int moment) { figure.eyeblink = eyelid_heights[moment]; });
  // A larger y gives a smaller depth: y 100 gives -112, y 50 gives -62.
  depth = -y - depth_of_feet;
  slide();
  cell = cell_under(position());
  sway_held_item();
  shed_aura();
  Speech_Step(*this);
  espeed = GS(Stat::speed);
  if (visible) find_footing();
  think();
  // think may have destroyed it, through Entity_Death.
  if (is_gone()) return;
  squash_and_stretch();
  Status_Effects();
}

void entity::on_end_step() {
  constexpr double xy_friction = 0.2;
  move_by(lunge * time_factor());
  const double loss = xy_friction * time_factor();
  lunge = {toward_zero(lunge.x, loss), toward_zero(lunge.y, loss)};
}

void entity::slide() {
  speed = anchored_speed * time_factor();
  // With a time factor of 1 and friction 0.2, an anchored speed of 4 is 3.2 after this step.
  anchored_speed -= speed * base_friction;
}

void entity::think() {
  review_target();
  // Skipped while stunned: jostle resets anchored_speed and would cancel the knockback. Death is
  // checked in either case.
  if (!melee_hit) {
    jostle();
    if (is_entity_active()) Behaviors(*this);
  }
  Entity_Death();
  if (is_gone()) return;
  fade_behind_walls();
  pdir = direction;
}

void entity::review_target() {
  constexpr double patience = 300;  // ticks
  constexpr double smoke_reach = 60;
  const rt::Instance* target = mind.target.get();
  if (!mind.chase) {
    espeed /= 2;
  } else if (!target || any_within(Obj::sight_blocker, position(), smoke_reach)) {
    mind.drop_target();
  }

  const entity* victim = rt::as<entity>(target);
  // A creature out for gold gives up a victim with less than 1, the least that Purse_Cut takes
  // from.
  const bool picked_clean =
      mind.command == Command::collect_gold && victim && victim->Estat[Stat::gold] < 1;
  if (mind.overchased >= patience || picked_clean) {
    mind.drop_target();
    mind.overchased = 0;
  }
}

void entity::jostle() {
  constexpr double shove = 1;
  const entity* other = rt::first_hit<entity>(rt::Placed(*this));
  // With nothing overlapping, any slide left over ends here; walking comes from Behaviors.
  anchored_speed = other ? shove : 0;
  if (!other) return;
  Status_Wake_Up();
  pdir = direction = direction_to(other->position(), position());
}

void entity::Entity_Death() {
  constexpr double twirl_speed = 40, dying_friction = 0.5;
  // Less than one whole point counts as dead, so 0.5 doesn't survive.
  if (GS(Stat::health) >= 1) return;
  // Death waits until the stun is over; until then the body spins 40 degrees a tick, a turn in 9
  // ticks.
  if (!melee_hit) return destroy();

  death_twirl = wrap360(death_twirl + twirl_speed * time_factor());
  square_direction = aim_direction(death_twirl);
  base_friction = dying_friction;
  image_speed = 0;
  image_index = 1;
}

void entity::fade_behind_walls() {
  constexpr double fade_out = 0.1, fade_in = 0.2, faintest = 0.025;
  const entity* watcher = player_entity();
  const rt::Instance* walls = dungeon().True_Wall_Id.get();
  const bool hidden = watcher && walls && hits(rt::Line{position(), watcher->position()}, *walls);
  // Without a player or walls it counts as seen and fades back in. At 0.025 or fainter it is no
  // longer visible, and on_step then skips find_footing.
  image_alpha = dlerp(image_alpha, hidden ? 0 : 1, hidden ? fade_out : fade_in, time_factor());
  visible = image_alpha > faintest;
}

// Null when no player exists, which is why callers test the result.
entity* player_entity() { return rt::as<entity>(rt::first_of(Obj::player)); }

void Recalculate_Enemy_Stats() { rt::world().activate(Obj::enemy_basic); }

}  // namespace mv
