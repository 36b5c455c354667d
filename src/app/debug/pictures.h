#pragma once

#include <filesystem>
#include <span>

#include "core/basics.h"
#include "floorgen/floor_plan.h"
#include "runtime/paths/path.h"

// Pictures of the game's data, to call by hand while looking for a fault.

namespace mv {

// These write a PNG file with a pixel for each cell. False when that fails.

/// Black on white wherever the grid holds `value`.
bool grid_draw(const Grid<int>& grid, int value, const std::filesystem::path& path);
/// Black on white at each point.
bool convexhull_draw(std::span<const Cell> points, const std::filesystem::path& path);
/// From blue at 0 to red at the largest value.
bool grid_gradient_draw(const Grid<int>& grid, const std::filesystem::path& path);
/// An arbitrary colour for each value.
bool grid_random_draw(const Grid<int>& grid, const std::filesystem::path& path);
/// A floor's roads, each running from red to blue, and brighter where they share cells.
bool custom_draw(std::span<const Road> roads, const std::filesystem::path& path);

// These draw on the current target.

/// In red, with the point that its follower is heading for in blue.
void draw_path_width(const rt::Path& path, double width, int mpath_target_point);
/// A disc cut from a texture that is fixed to the room.
void draw_circle_texture(Vec2 centre, double radius, rt::SpriteId texture, Colour colour,
                         int segments);

}  // namespace mv
