/*
 * Draws marks over things in the room, in window coordinates. Positions are offset in room pixels
 * first and then converted with `room_to_gui`, so a mark keeps its place over its owner at any
 * window size. The casting ring and door locks come first under the caller's sampling, and the
 * rest follows under smooth sampling. Without a hero, the ring and the sanity bubbles are left
 * out.
 */
#include "render/hud/markers.h"

#include "actors/creatures/entity.h"
#include "actors/creatures/fallen_hero.h"
#include "actors/objects/chests.h"
#include "actors/objects/door.h"
#include "asset_numbers.h"
#include "core/camera.h"
#include "core/display.h"
#include "core/gui_layout.h"
#include "core/text/strings.h"
#include "effects/popper.h"
#include "effects/scene.h"
#include "items/moves.h"
#include "render/hud/gauges.h"
#include "runtime/collision/collisions.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

// From a creature's position, in room pixels.
constexpr Vec2 overhead{0, -12};
// The top left corner of the bar, not its middle.
constexpr Vec2 health_bar_corner{-6, -10};

void draw_casting_ring(Vec2 at) {
  if (!handling().havening) return;
  rt::gfx().draw_sprite(Spr::casting_ring_spr, at, {.scale = display().hud_unit()});
}

// The two flags are independent. When both are set, the fading bubble is drawn over the steady one
// at the same spot.
void draw_sanity_bubbles(Vec2 at) {
  const HudState& state = hud();
  const double scale = PCD[Gui::sanity_bubble_scale];
  if (state.show_sanity) {
    rt::gfx().draw_sprite(Spr::sanity_bubble_spr, at,
                          {.frame = state.sanity_index, .scale = scale});
  }
  if (state.show_fade_sanity) {
    rt::gfx().draw_sprite(Spr::sanity_bubble_fade_spr, at,
                          {.frame = state.fade_sanity_index, .scale = scale});
  }
}

void draw_health_bar(const entity& creature) {
  const double health = creature.GS(Stat::health);
  // A health of exactly zero still shows a bar, while one below zero does not. The player is left
  // out here, having the heart on the HUD.
  if (creature.is_player() || !creature.drawing_health || health < 0) return;
  const Rect bar = Rect::at(room_to_gui(creature.position() + health_bar_corner),
                            PCD(Gui::health_bar_width, Gui::health_bar_height));
  // Back, filling and cover share one rectangle. The filling is not cut to length: its frame shows
  // how full it is.
  rt::gfx().draw_sprite_stretched(Spr::health_bar_back_spr, bar);
  rt::gfx().draw_sprite_stretched(
      Spr::health_bar_front_spr, bar,
      {.frame = gauge_frame(Spr::health_bar_front_spr, health / full_health),
       .colour = health_colour(health)});
  rt::gfx().draw_sprite_stretched(Spr::health_bar_cover_spr, bar);
}

/// For developers: labels the chest under the pointer.
void name_what_is_in_the_chest() {
  constexpr double text_scale = 0.15;
  constexpr double box_opacity = 0.45;
  // The chest is looked up with `dmouse()`, while the label is placed at the pointer's position in
  // the window.
  const auto* chest = rt::first_hit<treasure_chest_basic>(dmouse());
  if (chest == nullptr) return;

  const Carry& carry = chest->carry;
  // A chest without an item is labelled with its gold, even if that is zero.
  const std::string name =
      carry.item ? get_item_name(carry.item) : number_text(carry.gold) + " gold";
  const rt::TextStyle style{.font = display().SFont, .scale = display().hud(text_scale)};
  const Vec2 at = rt::input().mouse().gui_position();
  // Measured with the same style as the text, so the box fits the name. It has to come first to
  // lie behind it.
  rt::gfx().fill_rect(Rect::at(at, rt::gfx().text_size(name, style)), Col::black, box_opacity);
  rt::gfx().draw_text(name, at, style);
}

}  // namespace

void draw_markers() {
  const entity* hero = player_entity();
  if (hero != nullptr) draw_casting_ring(room_to_gui(hero->position() + overhead));
  for (const door& gate : rt::instances_of<door>()) gate.draw_door_lock();

  // Held to the end of the function, which is why the label of the chest can call `draw_text`
  // directly.
  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  if (hero != nullptr) draw_sanity_bubbles(room_to_gui(hero->position() + overhead));
  for (const entity& creature : rt::instances_of<entity>()) {
    // An invisible creature shows neither health nor speech, since either would give its place
    // away.
    if (!creature.visible) continue;
    draw_health_bar(creature);
    Speech_Draw(creature);
  }
  // These figures speak without the visibility test that creatures get.
  for (const Event_Basic& figure : rt::instances_of<Event_Basic>()) Speech_Draw(figure);
  for (const popper& text : rt::instances_of<popper>()) text.draw_poppers();
  if (rt::host().debug_mode()) name_what_is_in_the_chest();
}

}  // namespace mv
