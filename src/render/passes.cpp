/*
 * Runs the floor's drawing in four passes, and with it the upkeep that has to happen in step with
 * drawing. The world pass mends lost surfaces before anything is painted on them, then brings the
 * minimap, the inventory texts and the darkness up to date. The later passes put the world in the
 * window and lay the HUD and the covers over it, with the loading screen last. Flags kept with the
 * floor's state hold back the work that is done once a floor.
 */
#include "render/passes.h"

#include <utility>

#include "actors/player/death.h"
#include "actors/player/player.h"
#include "asset_numbers.h"
#include "core/dungeon.h"
#include "effects/decal_layer.h"
#include "effects/scene.h"
#include "render/canvas.h"
#include "render/darkness.h"
#include "render/hud/covers.h"
#include "render/hud/hud.h"
#include "render/hud/markers.h"
#include "render/inventory/overlay.h"
#include "render/loading_screen.h"
#include "render/minimap.h"
#include "render/slot_picture.h"
#include "render/surfaces.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

/// What is done once a floor.
struct FirstDraws {
  bool sprites_called = false;
  bool made_mask = false;
};

void quick_draw_sprite(rt::SpriteId sprite) {
  constexpr Vec2 outside_the_room{-100, -100};
  rt::gfx().draw_sprite(sprite, outside_the_room);
}

/// Has the large textures loaded behind the loading screen, not at their first use in play.
void call_out_sprites() {
  // The exchange sets the flag and gives its old value, so only the first call on a floor goes on.
  if (std::exchange(floor_state<FirstDraws>().sprites_called, true)) return;
  for (const rt::SpriteId sprite :
       {Spr::mist_spr, Spr::light_spr, Spr::sanity_overlay_spr, Spr::lava_texture_spr}) {
    quick_draw_sprite(sprite);
  }
}

void keep_surfaces() {
  // Surfaces are lost together, and some are only ever made by a refresh.
  if (!surfaces().surfglass.exists()) Refresh_Surfaces();
  if (!flow().refresh) {
    Surface_Check(SurfaceIndex::world);
    return;
  }
  serve_surface_refresh();
  const bool world_built = rt::any_of(Obj::player);
  // The player is tested first, so a refresh before the world is built does not use up the floor's
  // one mask.
  if (world_built && !std::exchange(floor_state<FirstDraws>().made_mask, true)) mask_to_room();
}

void keep_minimap() {
  if (explored().minimap_refresh && flow().focused) {
    // Freed first, so that the check finds the surface missing and does not keep the old picture.
    surfaces().minimap.free();
    Surface_Check(SurfaceIndex::minimap);
  }
  const player* hero = the_player();
  if (hero != nullptr && !flow().show_loading && explored().activearting) {
    active_artist(hero->position());
  }
}

void draw_over_the_floor() {
  if (screen_effects().screen_return < 1) {
    if (!flow().Pause) draw_markers();
    for (const game_over& screen : rt::instances_of<game_over>()) draw_game_over(screen);
    draw_HUD();
    draw_cinema_bars();
  }
  // Outside the test, as the cover is still needed when it hides everything else.
  draw_return_cover();
}

}  // namespace

void draw_world_pass() {
  call_out_sprites();
  keep_surfaces();  // first: darkness built before a refresh would be lost, and the floor flash
  Shadow_Screen();
  keep_minimap();
  if (hud().inv_surf_refresh) redraw_inventory();
  draw_darkness();
  take_slot_picture_if_due();
}

void draw_end_pass() {
  paint_distortion();
  print_decals();
  if (player* hero = the_player()) hero->refresh_look();
}

void draw_gui_pass() {
  Surface_Check(SurfaceIndex::world);
  if (surfaces().surf.exists()) {
    Draw_Main_Canvas();
  } else {
    // This frame goes without the canvas, which can be drawn again once the surface is back.
    Refresh_Surfaces();
  }
}

void draw_gui_end_pass() {
  if (!flow().show_loading) {
    draw_over_the_floor();
    const game_over* screen = rt::first_of<game_over>();
    // Asked for only after the game-over screens have been drawn, and never while a floor is
    // loading.
    if (screen != nullptr && screen->restart) floor_changer().restart_room();
  }
  // Called in play as well, because the screen still has to fade after show_loading has dropped.
  draw_loading_screen();
}

}  // namespace mv
