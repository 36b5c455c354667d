#pragma once

/// Depths of the world pass; the greatest is drawn first. Creatures and most things on the floor
/// stand at minus their y.
namespace mv::Depth {

/// Under the floor itself: a ladder shows only where its cell has no ground.
inline constexpr double ladders = 1000000;
inline constexpr double floor = 10000;
inline constexpr double floor_decoration = 9999;
inline constexpr double wall_shade = 9998;
inline constexpr double floor_holes = 9994;    ///< pits
inline constexpr double ground_layers = 9600;  ///< decals and water, under the walls' faces
inline constexpr double rugs = ground_layers - 1;
inline constexpr double wall_faces = 9500;
inline constexpr double wall_decoration = 9499;
inline constexpr double waiting_items = 8000;  ///< those that cannot be picked up yet
inline constexpr double underfoot = 9000;  ///< stairs, traps and lava, which anything may lie on
inline constexpr double particles_below = -6;
inline constexpr double bolts = -1051;
inline constexpr double floating_texts = -1055;
inline constexpr double items = -1099;
inline constexpr double wall_tops = -1190;
inline constexpr double wall_caps = -1191;
inline constexpr double food = -1195;
inline constexpr double particles_above = -1200;
inline constexpr double darkness = -1300;
inline constexpr double fog = -1400;

}  // namespace mv::Depth
