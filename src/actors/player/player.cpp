// The player's creation, its events and the order of its step.

#include "actors/player/player.h"

#include "actors/creatures/sheets.h"
#include "actors/inventory/bag.h"
#include "actors/objects/fire.h"
#include "actors/objects/lockpicking.h"
#include "actors/player/aiming.h"
#include "actors/player/commands.h"
#include "actors/player/walking.h"
#include "actors/weapons/use_slot.h"
#include "core/camera.h"
#include "core/chance.h"
#include "core/controls.h"
#include "core/numbers.h"
#include "core/queries.h"
#include "core/sound.h"
#include "core/text/strings.h"
#include "effects/messages.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "items/equipment.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double chase_check_ticks = 30;
constexpr double anvil_reach = 20;
constexpr double shake_decay = 0.8;  // each step
constexpr double mana_per_tick = 0.125;

// One chasing creature is enough to switch the music, so the loop returns at the first. The
// floor's own music resumes only after the whole list has been searched in vain.
void follow_chase_with_music() {
  for (const entity& creature : rt::instances_of<const entity>()) {
    if (!creature.mind.chase) continue;
    Pause_Background_Music();
    return Play_Music(Snd::chase_music);
  }
  Resume_Background_Music();
  End_Music();
}

}  // namespace

player* the_player() { return rt::first_of<player>(); }

std::optional<Stats> player::starting_stats() { return stats_from_map(progress().PLAYERMAP); }

void player::on_create() {
  entity::on_create();
  const rt::Map& record = progress().PLAYERMAP;
  // A record without the entry gives white hands, and one without a height gives 0.
  hand_color = {static_cast<std::uint32_t>(rt::lookup(record, "Hands").number_or(Col::white.bgr))};
  figure.entity_height = rt::lookup(record, "Height").number_or(0);
  voice.speech_color = Col::cyan;
  mask_index = Spr::player_mask;
  crazy_moves = rrandom(360);
  // A tap repeats the last direction, so a random one is needed before the first aim.
  aiming().last_dir = rt::rng().real(360);
  // The record does not hold it, so whoever died of madness would die again on every return.
  if (character().sanity < 0) character().sanity = Character::full_sanity;

  // The chase check re-arms itself every 30 ticks in on_user_event(); the arrival alarm fires
  // once.
  Dalarm[ActorAlarm::chase_music] = chase_check_ticks;
  Dalarm[ActorAlarm::arrival] = 1;
  Define_Equipment();
  view_center();
}

void player::on_user_event(int number) {
  if (number == ActorAlarm::arrival) {
    // The first floor is entered without the arrival sound.
    if (progress().floor_level > 1) Saudio_play_sound(Snd::floor_arrival_snd);
  } else if (number == ActorAlarm::chase_music) {
    // A death stops every sound, and the reaper's walk is no chase.
    if (!character().player_dead) follow_chase_with_music();
    Dalarm[ActorAlarm::chase_music] = chase_check_ticks;
  } else {
    entity::on_user_event(number);
  }
}

/// The developer keys.
void player::on_input() {
  if (rt::input().pressed(rt::Key::enter)) {
    pop_message("sanity: " + number_text(GS(Stat::sanity_resist)), Col::purple);
  }
  if (rt::input().pressed(rt::Key::t)) teleport(*this, dmouse());
  if (rt::input().pressed(rt::Key::backspace)) {
    // Activated first, so that the search below can find stairs that were inactive.
    rt::world().activate(Obj::decend);
    if (const auto* stairs = rt::first_of(Obj::decend)) move_to(stairs->position() + half_cell);
  }
}

// The upkeep down to the mana runs for the dead as well. lie_dead() then replaces movement,
// controls and the sanity drain, so whatever must go on after death belongs above that return.
void player::on_step() {
  entity::on_step();
  Player_Death_Check();
  workaccess = any_within(Obj::anvil, position(), anvil_reach);
  suffer_acid();
  close_candle = find_torch(cell);
  glow();
  double& shake = screen_effects().shake_factor;
  // A single slam fades from 1 to 0.8, then 0.64. Each slam adds 1, so quick ones build on each
  // other.
  shake = std::max(shake * shake_decay, 0.0);
  rt::audio().set_listener(position());
  const double regained = (mana_per_tick + GS(Stat::mana_regen)) * time_factor();
  // Mana can also fall if the regeneration stat is negative enough, so both ends are clamped.
  character().mana = std::clamp(character().mana + regained, 0.0, Character::full_mana);
  if (character().player_dead) return lie_dead();

  player_movement(*this);
  // Cleared only after the first movement, so whatever runs before that still finds entering()
  // true.
  Player_Entering();
  if (controls().controller_enabled) {
    Gamepad_Input(*this);
  } else {
    Touchscreen_Input(*this);
  }
  drain_sanity();
}

void player::player_use_slot(double aim) {
  // The selected column is looked up at the moment of use. Quick slots dragged out by touch call
  // use_slot() directly and do not pass through here.
  if (!picking_a_lock()) use_slot(*this, aim, hotbar_item(character().offhand));
}

void player::on_hurt(const damage_carrier& /*carrier*/, double /*lost*/) {
  close_inventory();
  character().combo = 0;
  Interrupt_Havenstone();
  Saudio_play_sound(Snd::player_hurt_snd);
}

void player::on_purse_touched() { hud().show_gold(); }

bool player::collects_coins() const { return !character().player_dead; }

void player::on_footstep(Vec2 at) {
  // The last argument limits the burst to wearers of the heavy enchantment.
  Pburst(psys_below, at, Fx::heavy_footprint, worn_with(Enchantment::heavy));
}

void player::on_wall_slam() {
  ++screen_effects().shake_factor;
  screen_effects().shake_direction = direction;
}

void player::on_touch_campfire() {
  // Fire does not catch a player who is still entering the floor.
  if (!enter_trans) status.burning = Status::just_lit;
}

void player::refresh_look() {
  // While the inventory is open the flag just stays set, so several changes of clothing cost one
  // new sheet, built after it closes.
  if (!refresh_sprite || flow().inventory_enabled) return;
  sheet_ = entity_sprite_create(player_surf_create(progress().PLAYERMAP));
  // The sheet owns the sprite, so sprite_index must be updated whenever the sheet is replaced.
  sprite_index = sheet_.id();
  refresh_sprite = false;
}

void player::on_draw() {
  // Drawn before the body, so the flares appear behind it.
  if (levelup) draw_glow();
  if (character().player_dead) {
    draw_outlined(Spr::player_skull_spr, position(), {});
  } else {
    entity::on_draw();
  }
}

// Three copies are added over one another, each with a fresh random tilt and a tint between white
// and yellow on every draw, which makes the glow flicker.
void player::draw_glow() const {
  constexpr int flares = 3;
  constexpr double upright = 90, flicker = 15, feet = 4;
  const auto blend = rt::gfx().use(rt::Blend::add);
  for (int flare = 0; flare < flares; ++flare) {
    rt::Look look{.frame = rt::nearest(level_incre), .angle = upright + drandom(flicker)};
    look.colour = rt::mix(Col::white, Col::yellow, rt::rng().real());
    rt::gfx().draw_sprite(Spr::level_up_spr, {x, y + z + feet}, look);
  }
}

}  // namespace mv
