/*
 * Turns grids, points, roads and paths into pictures for debugging. The file writers differ in how
 * they colour a cell and share `save_picture`, which makes one opaque pixel of each cell and
 * returns whether the PNG was saved. The last two functions draw straight to the screen's current
 * target instead.
 */
#include "app/debug/pictures.h"

#include <algorithm>
#include <vector>

#include "core/dungeon.h"
#include "core/grids/grid_tools.h"
#include "core/numbers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprites.h"
#include "runtime/image.h"

namespace mv {
namespace {

template <class T, class ColourOf>
bool save_picture(const Grid<T>& grid, const std::filesystem::path& path, ColourOf colour_of) {
  constexpr std::uint8_t opaque = 255;
  const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
  rt::Image picture(grid.width(), grid.height());
  for (const Cell cell : grid.bounds()) {
    const Colour colour = colour_of(grid[cell]);
    picture(cell.x, cell.y) = {byte(colour.red()), byte(colour.green()), byte(colour.blue()),
                               opaque};
  }
  return static_cast<bool>(rt::save_png(picture, path));
}

}  // namespace

bool grid_draw(const Grid<int>& grid, int value, const std::filesystem::path& path) {
  return save_picture(grid, path,
                      [=](int held) { return held == value ? Col::black : Col::white; });
}

bool convexhull_draw(std::span<const Cell> points, const std::filesystem::path& path) {
  Cell furthest;
  for (const Cell point : points) {
    furthest = {std::max(furthest.x, point.x), std::max(furthest.y, point.y)};
  }
  // One more than the largest coordinate, since cells count from 0: points (3, 5) and (7, 2) need
  // a grid of 8 by 6.
  Grid<int> marks(furthest.x + 1, furthest.y + 1);
  for (const Cell point : points) safe_grid_set(marks, point, 1);
  return grid_draw(marks, 1, path);
}

bool grid_gradient_draw(const Grid<int>& grid, const std::filesystem::path& path) {
  // At least 1, so that a grid of zeros divides by 1 and comes out blue. With a largest value of
  // 8, a 2 lies a quarter of the way to red.
  const double largest = std::max(grid_max(grid), 1);
  return save_picture(grid, path,
                      [=](int held) { return rt::mix(Col::blue, Col::red, held / largest); });
}

bool grid_random_draw(const Grid<int>& grid, const std::filesystem::path& path) {
  return save_picture(grid, path, [](int held) {
    // The value itself is the seed, so equal values get the same colour.
    return Colour{static_cast<std::uint32_t>(rt::Random(held).whole(Col::white.bgr))};
  });
}

bool custom_draw(std::span<const Road> roads, const std::filesystem::path& path) {
  constexpr double opacity = 1.0 / 3;
  Grid<Colour> picture = floor_grid(Col::black);
  for (const Road& road : roads) {
    // The cast comes before the subtraction, so an empty road gives -1 and not a huge unsigned
    // number. A road of one cell gives 0 and skips the loop, so nothing is divided by zero.
    const int last = static_cast<int>(road.size()) - 1;
    for (int place = 0; place < last; ++place) {
      Colour& pixel = picture[road[place]];
      // Each pass covers a third of what is there: one road leaves 2/3 of the black, two leave
      // 4/9.
      pixel = rt::mix(pixel, rt::mix(Col::red, Col::blue, 1.0 * place / last), opacity);
    }
  }
  return save_picture(picture, path, std::identity{});
}

// A target outside the path, such as -1, leaves each point red.
void draw_path_width(const rt::Path& path, double width, int mpath_target_point) {
  for (int point = path.size() - 1; point >= 0; --point) {
    if (point + 1 < path.size()) {
      rt::gfx().draw_line(path[point + 1], path[point], Col::red, 1, width);
    }
    rt::gfx().fill_circle(path[point], width, point == mpath_target_point ? Col::blue : Col::red);
  }
}

void draw_circle_texture(Vec2 centre, double radius, rt::SpriteId texture, Colour colour,
                         int segments) {
  if (segments < 1) return;
  std::vector<rt::Vertex> fan;
  // Runs to `segments` inclusive to close the rim: 4 segments give corners at 0, 90, 180, 270 and
  // 360 degrees.
  for (int corner = 0; corner <= segments; ++corner) {
    const Vec2 at = centre + unit_vector(360.0 * corner / segments) * radius;
    // Texture coordinates come from the room position, not from the offset to the centre, so
    // moving the disc uncovers another part of the texture.
    fan.push_back({.at = at, .uv = at / rt::sprites()[texture].size(), .colour = colour});
  }
  rt::gfx().draw_fan(fan, texture);
}

}  // namespace mv
