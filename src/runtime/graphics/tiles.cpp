/*
 * Stores static tiles by depth and, within a depth, by the 64-pixel chunk that holds their
 * top-left corner. Finding and drawing both go through `touching`, which looks only at the chunks
 * that could matter and returns ids in the order they were added. The id map, the layers and their
 * chunks must change together, since an id found in a chunk is looked up in the map unchecked.
 */
#include "runtime/graphics/tiles.h"

#include <algorithm>

#include "runtime/graphics/graphics.h"

namespace rt {
namespace {

constexpr double chunk_size = 64;

// Rounds down and not towards zero, so chunks left of or above the origin are as large as the
// rest: {-1, 70} lies in chunk {-1, 1}.
Cell chunk_of(Vec2 point) {
  return {floor_int(point.x / chunk_size), floor_int(point.y / chunk_size)};
}

}  // namespace

TileId Tiles::add(const Tile& tile) {
  const auto id = static_cast<TileId>(++added_);
  tiles_.emplace(id, tile);
  Layer& layer = layers_[tile.depth];
  layer.chunks[chunk_of(tile.at)].push_back(id);
  // This only grows while the layer lives. After a large tile is removed, searches may visit more
  // chunks than they need, but miss none.
  layer.largest = {std::max(layer.largest.x, tile.part.width()),
                   std::max(layer.largest.y, tile.part.height())};
  return id;
}

void Tiles::remove(TileId id) {
  const Tile* tile = get(id);
  if (!tile) return;
  auto& chunks = layers_.at(tile->depth).chunks;
  const auto chunk = chunks.find(chunk_of(tile->at));
  std::erase(chunk->second, id);
  if (chunk->second.empty()) chunks.erase(chunk);
  // Empty layers go too, so that `depths` lists only depths with tiles. The tile itself is erased
  // last, as `tile` points into that map.
  if (chunks.empty()) layers_.erase(tile->depth);
  tiles_.erase(id);
}

void Tiles::remove_at(double depth, Vec2 point) {
  while (const std::optional<TileId> id = find(depth, point)) remove(*id);
}

void Tiles::clear() {
  tiles_.clear();
  layers_.clear();
}

std::optional<TileId> Tiles::find(double depth, Vec2 point) const {
  std::optional<TileId> topmost;
  for (const TileId id : touching(depth, Rect::at(point, {1, 1}))) {
    const Rect area = tiles_.at(id).area();
    // Ids come oldest first, so the last match is the one drawn on top.
    if (area.contains(point) && point.x < area.right && point.y < area.bottom) topmost = id;
  }
  return topmost;
}

const Tile* Tiles::get(TileId id) const {
  const auto tile = tiles_.find(id);
  return tile == tiles_.end() ? nullptr : &tile->second;
}

std::vector<double> Tiles::depths() const {
  std::vector<double> found;
  found.reserve(layers_.size());
  for (const auto& [depth, layer] : layers_) found.push_back(depth);
  return found;
}

void Tiles::draw(Graphics& graphics, double depth) const {
  if (!graphics.draws()) return;
  for (const TileId id : touching(depth, graphics.visible_area())) {
    const Tile& tile = tiles_.at(id);
    graphics.draw_sprite_part(tile.sheet, tile.part, tile.at,
                              {.frame = tile.frame, .alpha = tile.alpha});
  }
}

std::vector<TileId> Tiles::touching(double depth, const Rect& area) const {
  std::vector<TileId> found;
  const auto layer = layers_.find(depth);
  if (layer == layers_.end()) return found;

  const auto& [chunks, largest] = layer->second;
  // A tile is filed by its corner alone, so the search starts one largest tile further back. With
  // an area from x = 130 and a largest width of 32, it starts at 98, in chunk 1, though the area
  // itself starts in chunk 2.
  const Cell first = chunk_of(area.corner() - largest);
  const Cell last = chunk_of({area.right, area.bottom});
  for (const Cell place : Region{first.x, first.y, last.x, last.y}) {
    const auto chunk = chunks.find(place);
    if (chunk == chunks.end()) continue;
    for (const TileId id : chunk->second) {
      if (tiles_.at(id).area().overlaps(area)) found.push_back(id);
    }
  }
  // Chunks are visited by place; sorting the rising ids brings back the order of adding.
  std::ranges::sort(found);
  return found;
}

}  // namespace rt
