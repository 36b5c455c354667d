// Every particle type, ten numbers to a routine. A range is {least, most, change per tick, wiggle}.

#include "effects/particle_types.h"

#include "core/colours.h"
#include "core/display.h"
#include "core/objects.h"
#include "effects/particle_looks.h"
#include "runtime/world/object_types.h"

namespace mv {
namespace {

using namespace particle_looks;  // NOLINT(google-build-using-namespace): this table's vocabulary

// Shared by boss_streak and the two swirls. The growth outweighs the start: a glow of 0.15 reaches
// 2.4 after 50 ticks.
constexpr ParticleRange boss_glow{0.075, 0.15, 0.045};

// clang-format off
void types_00() {
  // Gravity adds 0.25 a tick with no speed set here, so the drip gains 3.25 over its 13 ticks.
  PT_set(Fx::candle_drip,
      {.sprite = {Spr::fx_dot_spr}, .colour = rt::rgb(217, 217, 177), .alpha = fade_out,
       .gravity = {0.25, down}, .life = {13}});
  PT_set(Fx::ripple,
      {.sprite = once(Spr::fx_ripple_spr), .alpha = fade_out, .direction = any_way, .life = {12}});
  // Thrown within 45 degrees of straight up. A drop sent straight up at 2 stops rising after 8
  // ticks and one at 2.5 after 10, so they fall again before their life ends.
  PT_set(Fx::splash,
      {.sprite = {Spr::fx_dot_spr}, .colour = Col::cyan, .alpha = fade_out, .speed = {2, 2.5},
       .direction = {45, 135}, .gravity = {0.25, down}, .life = {13, 16}});
  PT_set(Fx::escape_wisp,
      {.sprite = any_frame(Spr::fx_wisp_spr), .alpha = fade_out, .size = {0.25, 0.35, 0.013},
       .speed = {1}, .direction = any_way, .orientation = spin(6), .life = {50}});
  PT_set(Fx::falling_fleck,
      {.sprite = {Spr::fx_fleck_spr}, .alpha = fade_out, .speed = {1}, .direction = {down},
       .life = {120}});
  PT_set(Fx::frost_flake,
      {.sprite = {Spr::fx_frost_spr}, .alpha = fade_out, .speed = {1}, .direction = {down},
       .gravity = {0.25, down}, .life = {50, 60}});
  PT_set(Fx::acid_core,
      {.sprite = {Spr::fx_dot_spr}, .colour = {Col::lime, Col::green}, .alpha = fade_out,
       .additive = true, .size = {1, 1, -0.05}, .speed = {0.1, 0.2}, .direction = any_way,
       .life = {10}});
  // Speed 3 less 0.1 a tick runs out just as the 30 ticks end, while the direction turns 150
  // degrees and the size grows from 1 to 2.5.
  PT_set(Fx::acid_spray,
      {.sprite = {Spr::fx_dot_spr}, .colour = {Col::lime, Col::green}, .alpha = fade_out,
       .additive = true, .size = {1, 1, 0.05}, .speed = {3, 3, -0.1}, .direction = {0, 360, -5},
       .life = {30}});
  PT_set(Fx::fire_core,
      {.sprite = looping(Spr::fx_flame_spr), .alpha = fade_out, .additive = true,
       .size = {1, 1, -0.05}, .speed = {0.1, 0.2}, .direction = any_way, .life = {10}});
}

void types_10() {
  PT_set(Fx::magic_core,
      {.sprite = looping(Spr::fx_sparkle_spr), .alpha = fade_out, .additive = true,
       .size = {1, 1, -0.05}, .speed = {1, 1, -0.2}, .direction = any_way, .life = {10}});
  PT_set(Fx::possession_puff,
      {.sprite = {Spr::fx_puff_spr}, .colour = Col::black, .alpha = fade_out, .size = {1, 1, -0.01},
       .speed = {0.35, 0.35, -0.004}, .direction = any_way, .life = {90}});
  PT_set(Fx::title_wisp,
      {.sprite = {Spr::fx_puff_spr}, .alpha = fade_out, .size = {1, 1, -0.01},
       .speed = {0.35, 0.35, 0.004}, .direction = {85, 95}, .life = {40}});
  // Speeds of 1.5 and 3 run out after 20 and 40 ticks, the same span as the life.
  PT_set(Fx::magic_sparkle,
      {.sprite = any_frame(Spr::fx_sparkle_spr), .alpha = fade_out, .size = {1, 1, -0.01},
       .speed = {1.5, 3, -0.075}, .direction = any_way, .life = {20, 40}});
  // Least and most are both straight up, so the sideways sway comes from the wiggle of 20 alone.
  PT_set(Fx::poison_bubble,
      {.sprite = {Spr::fx_puff_spr}, .colour = Col::purple, .alpha = fade_late,
       .speed = {0.5, 2, 0.01}, .direction = {up, up, 0, 20}, .life = {20, 40}});
  PT_set(Fx::potion_mark,
      {.sprite = {Spr::fx_potion_splash_spr}, .alpha = fade_late, .life = {150, 200}});
  PT_set(Fx::rainbow_sparkle,
      {.sprite = any_frame(Spr::fx_sparkle_spr), .colour = {Col::red, Col::yellow, Col::blue},
       .alpha = fade_out, .size = {0.25, 0.35, 0.013}, .speed = {1}, .direction = any_way,
       .life = {25, 50}});
  // The smallest start, 0.5, reaches 0 just at the longest life, 50 ticks.
  PT_set(Fx::rising_flame,
      {.sprite = looping(Spr::fx_flame_spr), .alpha = fade_out, .size = {0.5, 1, -0.01},
       .speed = {1}, .direction = {up}, .life = {25, 50}});
  PT_set(Fx::ember,
      {.sprite = {Spr::fx_square_spr}, .colour = {Col::yellow, Col::red}, .size = {1, 1, -0.1},
       .life = {5}});
  // Read once as the type is made, so a new screen ratio takes effect here only when
  // Enumerate_Particles_Init runs again. Size, speed and gravity share the factor, which keeps the
  // timing the same: gravity aside, the slowest start, 0.36 r less 0.024 r a tick, stops after 15
  // ticks whatever the ratio.
  const double r = display().screen_ratio;
  PT_set(Fx::heat_haze,
      {.sprite = {Spr::fx_soft_disc_spr}, .colour = any_colour, .alpha = {0, 0.08, 0},
       .size = {0.3 * r / 4.5, 0.6 * r / 4.5, 0.0015 * r / 4.5},
       .speed = {0.2 * 1.8 * r, 0.4 * 1.8 * r, -0.024 * r}, .direction = {0, 180},
       .gravity = {0.1 * r / 6 * 2, up}, .life = {12.5, 17.5}});
}

void types_20() {
  PT_set(Fx::earth_chip,
      {.sprite = {Spr::fx_fleck_spr}, .colour = colors[Hue::earth], .alpha = 0.85,
       .size = {1, 1, -0.05}, .speed = {0.7, 0.8, -0.035}, .direction = any_way, .life = {20, 25}});
  PT_set(Fx::soul_streak,
      streak(shades(Col::purple, 0.7), {1.5, 0.3}, {0.05, 0.1, 0.03}, {20, 40}));
  // No direction is given here, since the aim is set on the stored type before a burst. The top
  // speed of 1 runs out at 29 ticks, the longest life.
  PT_set(Fx::fizzle,
      {.sprite = {Spr::fx_dot_spr}, .colour = mixed(Col::blue, Col::cyan), .alpha = {0.8, 0},
       .speed = {0.5, 1, -1.0 / 29}, .life = {20, 29}});
  PT_set(Fx::flame_lick, lick(Spr::fx_flame_spr, {10, 13}));
  // The push is over within 7 ticks, after which the gentle upward gravity carries the dust.
  PT_set(Fx::grey_dust,
      {.sprite = {Spr::fx_square_spr}, .colour = Col::light_grey, .alpha = {0.8, 0.6},
       .size = {1, 2, -1.0 / 45}, .speed = {1, 2, -0.3}, .direction = any_way, .gravity = {0.1, up},
       .life = {20, 29}});
  PT_set(Fx::alert_mark,
      {.sprite = {Spr::fx_alert_spr}, .alpha = fade_late, .gravity = {0.02, up}, .life = {29}});
  // The same speed and life for back and front, 5 units up in 5 ticks, keeps the two layers
  // together.
  PT_set(Fx::aura_back, aura(Spr::fx_aura_back_spr));
  PT_set(Fx::aura_front, aura(Spr::fx_aura_front_spr));
  PT_set(Fx::coin_glint, {.sprite = once(Spr::fx_glint_spr), .life = {5}});
  PT_set(Fx::butterfly,
      {.sprite = looping(Spr::fx_butterfly_spr), .colour = {Col::blue, Col::cyan, Col::red},
       .alpha = fade_late, .size = {1, 1, -0.05}, .speed = {1, 1.5, -0.025},
       .direction = {up, up, 0, 40}, .life = {29, 35}});
}

void types_30() {
  PT_set(Fx::death_smoke, smoke({0.25, 0.5}, {1, 1.5, -0.03}, any_way, {30, 40}));
  // The curls have opposite signs: explosion_fire turns a full circle in 24 ticks, bolt_fire the
  // other way in 18.
  PT_set(Fx::explosion_fire, fireball(15, {0.35, 0.5, 0.2}, {20, 40}));
  PT_set(Fx::bolt_fire, fireball(-20, {0.75, 1, 0.35}, {30, 40}));
  PT_set(Fx::footstep_dust,
      {.sprite = {Spr::fx_dust_spr}, .colour = Col::light_grey, .alpha = {0.85, 0},
       .size = {0.25, 0.25, -0.025}, .speed = {0.25, 0.5, -0.025}, .life = {20, 30}});
  const double r = display().screen_ratio;
  PT_set(Fx::strong_haze,
      {.sprite = {Spr::fx_soft_disc_dense_spr}, .colour = any_colour, .alpha = {0.025, 0.075, 0},
       .size = {0.5 * r / 4.5, 0.8 * r / 4.5, 0.0015 * r / 4.5},
       .speed = {0.2 * 1.2 * r, 0.4 * 1.2 * r, -0.012 * r}, .direction = {0, 180},
       .gravity = {0.1 * r / 6, up}, .life = {20, 25}});
  PT_set(Fx::grass_clipping,
      {.sprite = {Spr::fx_square_spr}, .colour = {Col::green, rt::darkened(Col::green, 0.5)},
       .size = {1, 1.25, -0.05}, .speed = {1, 1, -0.05}, .direction = {30, 165}, .life = {20, 25}});
  // Speeds of 2 and 3 run out after 10 and 15 ticks, matching the life. line_blast narrows the
  // direction on the stored type, and later bursts keep that aim until it is changed again.
  PT_set(Fx::metal_spark,
      {.sprite = {Spr::fx_spark_streak_spr}, .colour = {Col::white, Col::yellow, Col::red},
       // All round until a blade's strike first aims them: left at no angle, they would fly on one
       // line and read as a single dash.
       .size = {0.33, 0.9, -0.03}, .speed = {2, 3, -0.2}, .direction = any_way,
       .orient_to_direction = true, .life = {10, 15}});
  PT_set(Fx::boss_spark,
      {.sprite = {Spr::fx_dot_spr}, .colour = Col::purple, .alpha = fade_late,
       .speed = {1.5, 2, -0.05}, .direction = any_way, .life = {15, 30}});
  PT_set(Fx::boss_leaf,
      {.sprite = {Spr::fx_leaf_spr}, .colour = {Col::white, Col::red}, .alpha = fade_late,
       .speed = {2, 3, -0.05}, .direction = any_way, .orientation = spin(12), .life = {20, 30}});
  PT_set(Fx::boss_streak, streak(shades(Col::red, 0.62), {3.5, 0.25}, boss_glow, {30, 50}));
}

void types_40() {
  // Speeds of 5 to 8 less 0.15 a tick last 33 to 53 ticks here, against 13 to 27 for
  // boss_purple_spray.
  PT_set(Fx::boss_green_spray, spray(Col::green, {5, 8, -0.15}, {30, 50}));
  PT_set(Fx::boss_smoke, smoke({0.25, 0.5}, {1.5, 2, -0.05}, {30, 165}, {30, 40}));
  PT_set(Fx::boss_large_smoke, smoke({0.5, 0.7}, {1.5, 2, -0.04}, {30, 165}, {40, 50}));
  PT_set(Fx::boss_purple_spray, spray(Col::purple, {2, 4, -0.15}, {15, 30}));
  // A streak turns 1 degree a tick, so even the longest life of 90 gives just a quarter turn. The
  // scale stretches the sprite 20 times more in width than in height.
  PT_set(Fx::boss_red_swirl,
      streak(mixed(Col::purple, Col::maroon), {5, 0.25}, boss_glow, {60, 90}));
  PT_set(Fx::boss_blue_swirl, streak(mixed(Col::purple, Col::navy), {5, 0.4}, boss_glow, {60, 90}));
  PT_set(Fx::level_up,
      {.sprite = {Spr::fx_glow_spr}, .colour = mixed(Col::yellow, Col::orange), .alpha = fade_out,
       .additive = true, .size = {0.5, 0.7, -0.035}, .scale = display().hud(0.2),
       .life = {20, 30}});
  PT_set(Fx::daze_stars,
      {.sprite = looping(Spr::fx_daze_stars_spr), .alpha = fade_late,
       .scale = Vec2{0.5, 0.5} / display().hud_unit(), .life = {35}});
  // Has no speed or direction set here; orient_to_direction turns the bolt to whatever direction
  // the type is given.
  PT_set(Fx::lightning,
      {.sprite = looping(Spr::fx_lightning_spr), .alpha = fade_late, .additive = true,
       .size = {0.5}, .orient_to_direction = true, .life = {16}});
  PT_set(Fx::crackle,
      {.sprite = looping(Spr::fx_crackle_spr), .alpha = fade_late, .additive = true,
       .size = {0.5, 0.5, -0.01}, .speed = {1, 1.1, 0.05}, .direction = any_way,
       .orientation = any_way, .life = {15, 20}});
}

void types_50() {
  PT_set(Fx::spore,
      {.sprite = {Spr::fx_spore_spr}, .colour = shades(Col::cyan, 0.35), .alpha = {0, 1, 1},
       .gravity = {0.15, down}, .life = {25, 30}});
  // Turning 6 degrees a tick gives at most half a circle in 30 ticks, and the speed, rising from 1
  // to 4, opens it into a spiral.
  PT_set(Fx::ghost_swirl,
      {.sprite = {Spr::fx_dot_spr}, .alpha = fade_in_out, .speed = {1, 1, 0.1},
       .direction = {0, 360, 6}, .life = {25, 30}});
  const double wf = display().wf;
  // Flies down and to the right. Start speed and slowdown share wf, so it cancels in the timing:
  // drops stop after 29 to 47 ticks, then hang there for the rest of at least 150.
  PT_set(Fx::gui_blood,
      {.sprite = {Spr::fx_square_spr}, .colour = shades(colors[Hue::blood], 0.35),
       .alpha = {0.6, 0.6, 0}, .size = {1, 15}, .scale = display().hud_unit(),
       .speed = {5 * wf, 8 * wf, -0.17 * wf}, .direction = {270, 360}, .life = {150, 180}});
  PT_set(Fx::prop_spark,
      {.sprite = {Spr::fx_spark_spr}, .colour = {Col::yellow, Col::red}, .scale = {0.14, 0.14},
       .speed = {2, 2.25, 0.08}, .direction = any_way, .orient_to_direction = true,
       .life = {8, 11}});
  PT_set(Fx::blood_spatter,
      {.sprite = {Spr::fx_square_spr}, .colour = colors[Hue::blood], .alpha = {0.45, 0.01},
       .size = {2, 4, -0.05}, .scale = {0.5, 0.5}, .speed = {2, 3, -0.2}, .direction = any_way,
       .life = {5, 15}});
  PT_set(Fx::splinter,
      {.sprite = {Spr::fx_splinter_spr}, .alpha = fade_late, .speed = {2, 2.1, 0.05},
       .direction = any_way, .orientation = spin(20), .life = {15, 20}});
  PT_set(Fx::steam,
      {.sprite = {Spr::fx_steam_spr}, .alpha = {0.5, 0.35, 0}, .speed = {0.5, 1, 0.05},
       .direction = {80, 100}, .life = {10, 20}});
  // Opposite turns make the two halves tumble apart.
  PT_set(Fx::arrow_front, arrow_half(Spr::fx_arrow_front_spr, -20));
  PT_set(Fx::arrow_back, arrow_half(Spr::fx_arrow_back_spr, 20));
  PT_set(Fx::madness_wisp, eerie_wisp(any_way));
}

void types_60() {
  // Must come before healing_glow, which takes this type's address: PST throws for a number not
  // yet made.
  PT_set(Fx::healing_sparkle,
      {.sprite = looping(Spr::fx_sparkle_spr), .alpha = fade_out, .speed = {1, 1.25, 0.15},
       .direction = any_way, .life = {15, 25}});
  // The trail points into the map of types. PT_set assigns over an existing entry and std::map
  // does not move its entries, so the pointer holds when healing_sparkle is set again or other
  // types are added. Erasing that entry would leave it dangling.
  PT_set(Fx::healing_glow,
      // A faint light, so that the one it heals shows through it.
      {.sprite = {Spr::fx_glow_spr}, .alpha = {0.6, 0.4, 0}, .additive = true, .size = {0.6},
       .life = {90}, .trail = {-5, &PST[Fx::healing_sparkle]}});
  PT_set(Fx::blue_fountain,
      {.sprite = {Spr::fx_dot_spr}, .colour = mixed(Col::blue, Col::cyan), .alpha = fade_out,
       .additive = true, .speed = {0, 3}, .direction = any_way, .gravity = {0.1, up},
       .life = {20, 50}});
  PT_set(Fx::grey_blot,
      {.sprite = {Spr::fx_soft_disc_spr}, .colour = Col::grey, .alpha = 0.3, .size = {0.04, 0.1},
       .life = {2}});
  const Display& d = display();
  PT_set(Fx::title_streak,
      streak(mixed(Col::purple, Col::maroon), d.hud(1.8, 0.3), {0.1, 0.15, 0.04}, {20, 40}));
  PT_set(Fx::curse_smoke,
      {.sprite = {Spr::fx_puff_spr}, .colour = {Col::purple, Col::black}, .alpha = fade_out,
       .size = {0.75 * d.wf, 0.75 * d.hf, -0.01 * d.dpix},
       .speed = {0.175 * d.dpix, 0.175 * d.dpix, -0.006 * d.dpix}, .direction = any_way,
       .life = {90}});
  PT_set(Fx::heavy_footprint,
      {.sprite = {Spr::fx_soft_disc_spr}, .colour = Col::dark_grey, .alpha = 0.4,
       .size = {0.04, 0.1}, .life = {2}});
  // The empty range gives no heading here, unlike madness_wisp, which flies any way.
  PT_set(Fx::portal_wisp, eerie_wisp({}));
  PT_set(Fx::blue_flame_lick, lick(Spr::fx_flame_blue_spr, {10, 12.5}));
  // Starts at 15 degrees and turns 2 a tick, so after 40 ticks it heads 95, just past straight up.
  // Alpha ends at 1, so the mark goes out at full strength.
  PT_set(Fx::sleep_mark,
      {.sprite = {Spr::fx_sleep_spr}, .alpha = {0, 1}, .size = {0.15, 0.15, 0.01},
       .speed = {0.025, 0.03, 0.012}, .direction = {15, 15, 2}, .life = {40, 50}});
}

void types_70() {
  PT_set(Fx::shadow_burst,
      {.sprite = {Spr::fx_puff_spr}, .colour = Col::black, .alpha = fade_out,
       .speed = {1, 1.25, 0.12}, .direction = any_way, .life = {15, 25}});
  PT_set(Fx::path_dot,
      {.sprite = {Spr::fx_square_spr}, .colour = {Col::cyan, Col::blue}, .alpha = fade_late,
       .life = {30, 45}});
  // Rushes out for 12 to 20 ticks, then hangs for hundreds. The largest, size 3, takes 320 ticks
  // to shrink away.
  PT_set(Fx::smoke_cloud,
      {.sprite = {Spr::fx_smoke_cloud_spr}, .colour = mixed(Col::grey, Col::dark_grey),
       .alpha = fade_late, .size = {2, 3, -0.009375}, .speed = {3, 5, -0.25}, .direction = any_way,
       .life = {300, 450}});
  PT_set(Fx::dark_blot,
      {.sprite = {Spr::fx_square_spr}, .colour = mixed(Col::dark_grey, Col::black), .alpha = 0.5,
       .size = {1, 2}, .life = {3}});
}

void types_custom() {
  const double c = display().screen_ratio / 4.5;
  for (int i = 0; i < ring_types; ++i) {
    // The 30 types stand 12 degrees apart, from 0 to 348, each with its own heading and colour, so
    // Burst_Ring gets a full ring from one particle of each.
    const double angle = 360.0 * i / ring_types;
    PT_set(Fx::first_ring + i,
        {.sprite = {Spr::fx_soft_disc_spr}, .colour = direction_color(angle), .alpha = {0, 0.14, 0},
         .size = {0.075 * c, 0.075 * c, 0.03 * c}, .speed = {6 * c, 6 * c, -0.2 * c},
         .direction = {angle}, .orientation = spin(15), .life = {10, 15}});
  }
  for (int i = 0; i < screen_point_types; ++i) {
    // Sprite and direction are left to be put on the type before a burst. At 8.25 c a tick a point
    // covers 412.5 c in its 50 ticks.
    PT_set(Fx::first_screen_point + i,
        {.alpha = fade_late, .scale = display().hud_unit(), .speed = {8.25 * c}, .life = {50}});
  }
}
// clang-format on

}  // namespace

// Replaces the whole type, so changes made earlier through PST or PAugment are lost. An entry that
// exists keeps its address, which healing_glow's trail relies on.
void PT_set(Fx number, const rt::ParticleType& type) { run_state<ParticleTypes>()[number] = type; }

// The groups may run in any order: the one type that refers to another, healing_glow, has it in
// its own group. Creature types are not made here.
void Enumerate_Particles_Init() {
  for (const auto define : {types_70, types_60, types_50, types_40, types_30, types_20, types_10,
                            types_00, types_custom})
    define();
}

// Gives the kinds related to Obj::entity a default type at 1000 plus their number. Those numbers
// must stay below 1000, or they would run into the ring types at 2000.
void Synchronize_Particles_Init() {
  for (const rt::ObjectInfo& type : object_table()) {
    if (object_is_related(type.id, Obj::entity)) PT_set(creature_particle(type.id));
  }
}

}  // namespace mv
