#pragma once

// A character is drawn from a sheet: one sprite of 16 frames, four walk frames for each facing,
// enlarged four times. Sheets are put together in main memory.

#include <map>
#include <optional>
#include <vector>

#include "core/basics.h"
#include "core/game.h"
#include "runtime/data/value.h"
#include "runtime/graphics/sprites.h"

namespace mv {

inline constexpr int sheet_zoom = 4;
inline constexpr double sheet_scale = 1.0 / sheet_zoom;  ///< draws a sheet at its size in the room
inline constexpr int sheet_cell = 40;                    ///< a frame's side
inline constexpr int walk_frames = 4;

/// One palette's rendering of a kind of creature.
struct SheetVariant {
  rt::OwnedSprite sprite;
  Colour skintone;
};

struct Sheets {
  std::map<rt::ObjectId, std::vector<SheetVariant>> entity_sprite_map;
};
inline Sheets& sheets() { return floor_state<Sheets>(); }

/// Builds a kind's sheets unless it has them. Fatal when it lacks a source sprite.
void Entity_Sprite_Add(rt::ObjectId object);
/// A variant at random; null for a kind without sheets.
const SheetVariant* Entity_Find_Sprite(rt::ObjectId object);
inline void Entity_Sprites_Cleanup() { sheets().entity_sprite_map.clear(); }

/// The player's sheet, from the look in a character record and the worn row.
rt::Image player_surf_create(const rt::Map& record);
/// Cuts a sheet into its frames. Keep the result for as long as it is drawn.
[[nodiscard]] rt::OwnedSprite entity_sprite_create(const rt::Image& sheet);

}  // namespace mv
