/*
 * Chooses the routine that builds a floor's plan, and restyles a floor's look through a run of
 * small scripts.
 */
#include "altgen/features/generation_types.h"

#include "altgen/older/floor_passes.h"
#include "asset_numbers.h"

namespace mv {
namespace {

void FD_genmap1(FloorLook& look) { look.default_ground = Tile::turf; }
void FD_genmap2(FloorLook& look) { look.default_walls = Tile::stone; }
void FD_genmap3(FloorLook& look) { look.default_music = Snd::boss_music; }
void FD_genmap4(FloorLook& look) { look.graphics_controller.torches_lit = false; }
/// The boss shares its floor with nobody.
void FD_genmap5(FloorLook& look) { look.entity_list.clear(); }

}  // namespace

// Another generation type comes into use by changing this call.
void Generation_Type(FloorPlan& plan) { GT_Morvane(plan); }

void GT_Plains(FloorPlan& /*plan*/) {}

void Flora_Demora_Genmaps(FloorLook& look) {
  // Each script sets a different field, so their order does not matter.
  for (const auto script : {FD_genmap1, FD_genmap2, FD_genmap3, FD_genmap4, FD_genmap5}) {
    script(look);
  }
}

}  // namespace mv
