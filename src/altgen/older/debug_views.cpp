/*
 * Gives two views of generator data: a text that sets a graph beside its copy, and a picture of
 * the rooms. Nodes and links are matched by position in their lists, not by cell, so a copy in
 * another order shows up as different. The picture is drawn on a surface of its own and read back
 * once drawing is over.
 */
#include "altgen/older/debug_views.h"

#include <fmt/core.h>

#include <ranges>

#include "core/numbers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/host/dialogs.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr std::int64_t absent = -1;

std::int64_t node_number(Cell cell) { return CPairing(cell.x, cell.y); }

std::string side_by_side(const Node& node, const Node* twin) {
  std::string text = fmt::format("#[{}:{}]##", node_number(node.cell),
                                 twin != nullptr ? node_number(twin->cell) : absent);
  // Runs from the last link to the first. Links that only the copy has are not shown.
  for (std::size_t link = node.neighbours.size(); link-- > 0;) {
    const bool copied = twin != nullptr && link < twin->neighbours.size();
    text += fmt::format("({}:{})#", node_number(node.neighbours[link]),
                        copied ? node_number(twin->neighbours[link]) : absent);
  }
  return text;
}

}  // namespace

void read_copy_lists(const NodeGraph& graph, const NodeGraph& copy) {
  std::string text;
  for (std::size_t i = graph.size(); i-- > 0;) {
    text += side_by_side(graph[i], i < copy.size() ? &copy[i] : nullptr);
  }
  rt::host().dialogs().show_message(text);
}

void draw_room(const Shape& shape, Cell corner, Colour colour) {
  for (const Cell cell : shape.bounds()) {
    if (shape[cell] != 0) rt::gfx().draw_point(point_of(corner + cell), colour);
  }
}

bool grid_list_draw(const RoomTable& rooms, const std::filesystem::path& name, rt::Random& random) {
  const rt::Surface canvas = rt::gfx().make_surface(room_width_height, room_width_height);
  {
    const auto target = rt::gfx().target(canvas);
    rt::gfx().clear(Col::black, 1);
    // Drawn backwards, so where rooms overlap the earliest in the table ends up on top.
    for (const Room& room : std::views::reverse(rooms)) {
      const int bgr = random.whole(static_cast<int>(Col::white.bgr));
      draw_room(room.shape, room.corner, Colour{static_cast<std::uint32_t>(bgr)});
    }
  }
  random.reseed(random.seed());
  return static_cast<bool>(rt::save_png(canvas.read(), name));
}

}  // namespace mv
