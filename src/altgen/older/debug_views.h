#pragma once

#include <filesystem>

#include "floorgen/node_graph.h"
#include "floorgen/rooms.h"
#include "runtime/random.h"

namespace mv {

/// Shows a graph beside its copy in a message box. A node's number is the pairing of its column and
/// row; -1 stands where the copy falls short.
void read_copy_lists(const NodeGraph& graph, const NodeGraph& copy);

/// A point for each cell of the shape.
void draw_room(const Shape& shape, Cell corner, Colour colour);

/// Saves a PNG picture of the rooms in random colours, a pixel a cell, and then starts the
/// generator again from its seed. False when the file could not be written.
[[nodiscard]] bool grid_list_draw(const RoomTable& rooms, const std::filesystem::path& name,
                                  rt::Random& random);

}  // namespace mv
