/*
 * Looks up baked sprites and those made at run time by one kind of id, and manages the life of the
 * latter. New sprites go through `adopt`, which stores them in a shared table and returns the
 * handle that erases them. Handles share ownership of the table, so one that outlives `Sprites`
 * can still erase its entry.
 */
#include "runtime/graphics/sprites.h"

#include <utility>

#include "runtime/graphics/assets.h"
#include "runtime/graphics/pixels.h"
#include "runtime/graphics/surface.h"

namespace rt {
namespace {

SpriteFrame frame_of(Image picture) {
  const Region part = bounds_of(picture);
  return {.image = std::make_shared<const Image>(std::move(picture)), .part = part};
}

}  // namespace

OwnedSprite::OwnedSprite(OwnedSprite&& other) noexcept { *this = std::move(other); }

OwnedSprite& OwnedSprite::operator=(OwnedSprite&& other) noexcept {
  if (this == &other) return *this;
  // Deletes the sprite held so far; moving the table out then leaves `other` owning nothing.
  reset();
  table_ = std::move(other.table_);
  id_ = std::exchange(other.id_, SpriteId::none);
  return *this;
}

void OwnedSprite::reset() {
  if (table_) table_->erase(id_);
  table_.reset();
  id_ = SpriteId::none;
}

void OwnedSprite::add_frame(Image picture) {
  if (!table_) return;
  Sprite& sprite = table_->at(id_);
  if (picture.width() != sprite.width || picture.height() != sprite.height) {
    picture = resized(picture, sprite.width, sprite.height);
  }
  sprite.frames.push_back(frame_of(std::move(picture)));
  // The new frame has no mask yet, so the masks are built again for all frames.
  if (sprite.precise) make_precise();
}

void OwnedSprite::add_frame(const Surface& surface, const Region& part) {
  add_frame(surface.read(part));
}

void OwnedSprite::make_precise() {
  if (!table_) return;
  Sprite& sprite = table_->at(id_);
  sprite.precise = true;
  // The masks now decide what is solid, so the box opens to the whole frame and cuts none of them
  // off.
  sprite.bbox = {0, 0, sprite.width - 1, sprite.height - 1};
  for (SpriteFrame& frame : sprite.frames) frame.mask = BitMask(*frame.image, frame.part);
}

Sprites::Sprites(std::shared_ptr<const GraphicsAssets> assets)
    : assets_(assets ? std::move(assets) : std::make_shared<const GraphicsAssets>()),
      made_(std::make_shared<OwnedSprite::Table>()) {}

const Sprite& Sprites::operator[](SpriteId id) const {
  const auto number = static_cast<std::size_t>(id);
  if (number < assets_->sprites.size()) return assets_->sprites[number];

  // Static, so the reference returned for an unknown id stays valid. One to a made sprite lasts
  // until its owner erases it, even as others are added.
  static const Sprite unknown;
  const auto made = made_->find(id);
  return made == made_->end() ? unknown : made->second;
}

SpriteId Sprites::find(std::string_view name) const {
  const auto entry = assets_->sprite_names.find(name);
  return entry == assets_->sprite_names.end() ? SpriteId::none : entry->second;
}

int Sprites::baked_count() const { return static_cast<int>(assets_->sprites.size()); }

OwnedSprite Sprites::make(Image picture, Vec2 origin) {
  if (picture.empty()) return {};
  // The size and box are read here because the picture is moved away below.
  Sprite sprite{.width = picture.width(),
                .height = picture.height(),
                .origin = origin,
                .bbox = bounds_of(picture)};
  sprite.frames.push_back(frame_of(std::move(picture)));
  return adopt(std::move(sprite));
}

OwnedSprite Sprites::make(const Surface& surface, const Region& part, Vec2 origin) {
  return make(surface.read(part), origin);
}

OwnedSprite Sprites::make_mask(const Grid<std::uint8_t>& flags) {
  Image picture(flags.width(), flags.height());
  for (const Cell c : flags.bounds()) {
    if (flags[c] != 0) picture(c.x, c.y) = white_pixel;
  }
  OwnedSprite mask = make(std::move(picture));
  // Does nothing if the picture was empty, as `make` then returned a handle without a table.
  mask.make_precise();
  return mask;
}

// The copy has its own entry and frame list, but its frames share the original's images.
OwnedSprite Sprites::copy(SpriteId id) { return exists(id) ? adopt((*this)[id]) : OwnedSprite(); }

OwnedSprite Sprites::adopt(Sprite sprite) {
  // The number only goes up, so the id of a deleted sprite finds nothing rather than a newer
  // sprite.
  const auto id = static_cast<SpriteId>(next_number_++);
  made_->emplace(id, std::move(sprite));
  return {made_, id};
}

}  // namespace rt
