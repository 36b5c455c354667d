#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "runtime/graphics/sprite.h"
#include "runtime/ids.h"

namespace rt {

struct GraphicsAssets;
class Surface;

/// A sprite made at run time. It is deleted with its owner, and its id is never used again.
class OwnedSprite {
 public:
  OwnedSprite() = default;
  OwnedSprite(OwnedSprite&& other) noexcept;
  OwnedSprite& operator=(OwnedSprite&& other) noexcept;
  ~OwnedSprite() { reset(); }

  /// `SpriteId::none` when it owns nothing.
  SpriteId id() const { return id_; }
  explicit operator bool() const { return id_ != SpriteId::none; }
  void reset();

  // These do nothing when it owns nothing. A frame of another size is stretched to the sprite's.
  void add_frame(Image picture);
  void add_frame(const Surface& surface, const Region& part);
  /// Gives every frame, later ones too, a collision mask of its visible pixels.
  void make_precise();

 private:
  friend class Sprites;
  using Table = std::unordered_map<SpriteId, Sprite>;

  OwnedSprite(std::shared_ptr<Table> table, SpriteId id) : table_(std::move(table)), id_(id) {}

  std::shared_ptr<Table> table_;
  SpriteId id_ = SpriteId::none;
};

/// Every sprite, baked or made at run time. An unknown one has no name, size or frames.
class Sprites {
 public:
  /// Null stands for no assets at all.
  explicit Sprites(std::shared_ptr<const GraphicsAssets> assets);

  const Sprite& operator[](SpriteId id) const;
  bool exists(SpriteId id) const { return !(*this)[id].frames.empty(); }
  Vec2 size(SpriteId id) const { return (*this)[id].size(); }
  int frame_count(SpriteId id) const { return (*this)[id].frame_count(); }
  /// The baked sprite of that name, or `SpriteId::none`.
  SpriteId find(std::string_view name) const;
  /// Baked sprites have numbers below this.
  int baked_count() const;
  const GraphicsAssets& assets() const { return *assets_; }

  // One frame, and its whole area for a collision box. An empty picture makes no sprite.
  [[nodiscard]] OwnedSprite make(Image picture, Vec2 origin = {});
  [[nodiscard]] OwnedSprite make(const Surface& surface, const Region& part, Vec2 origin = {});

  /// A precise sprite with a white pixel for every cell that holds `solid`. It needs no drawing.
  template <class T>
  [[nodiscard]] OwnedSprite make_mask(const Grid<T>& grid, const std::type_identity_t<T>& solid) {
    Grid<std::uint8_t> flags(grid.width(), grid.height());
    for (const Cell c : grid.bounds()) flags[c] = grid[c] == solid;
    return make_mask(flags);
  }
  /// The same for every cell that is not 0.
  [[nodiscard]] OwnedSprite make_mask(const Grid<std::uint8_t>& flags);

  /// Owns nothing when `id` is unknown.
  [[nodiscard]] OwnedSprite copy(SpriteId id);

 private:
  /// Far above any baked number, so that a stored number never names a sprite made at run time.
  static constexpr int first_made_number = 1'000'000;

  OwnedSprite adopt(Sprite sprite);

  std::shared_ptr<const GraphicsAssets> assets_;
  std::shared_ptr<OwnedSprite::Table> made_;
  int next_number_ = first_made_number;
};

/// The running game's sprites.
Sprites& sprites();

}  // namespace rt
