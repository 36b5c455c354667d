/*
 * Turns a sprite frame into a texture and the part of it to draw, uploading on first use. Frames
 * from an atlas lie on that atlas's page; small frames made at run time are packed into spare room
 * on page 0, and large or repeating ones get textures of their own. Batch and cache work in step:
 * whatever is about to be overwritten or freed must first be drawn by the batch. There is at least
 * one page even without atlases, so white patches and made frames have a place to go.
 */
#include "runtime/graphics/texture_cache.h"

#include <algorithm>
#include <utility>

#include "runtime/graphics/assets.h"
#include "runtime/graphics/batch.h"
#include "runtime/graphics/pixels.h"
#include "runtime/graphics/sprites.h"

namespace rt {
namespace {

using Wrap = GraphicsBackend::Wrap;

constexpr int white_side = 4;
/// The room on the first page for frames made at run time.
constexpr int spare_width = 2048;
constexpr int spare_height = 512;
/// A larger frame gets a texture of its own.
constexpr int largest_shared_frame = 128;
/// As in the atlases, so that filtering never reads a neighbour.
constexpr int frame_border = 1;

}  // namespace

// The fractions are of the whole page, with the white patch and spare room counted in, and not of
// the atlas picture alone.
TexturePart TextureCache::Page::part(const Region& pixels) const {
  const Rect edges = edges_of(pixels);
  return {texture,
          {edges.left / size.x, edges.top / size.y, edges.right / size.x, edges.bottom / size.y}};
}

TextureCache::TextureCache(GraphicsBackend& backend, Batch& batch, const Sprites& sprites)
    : backend_(backend),
      batch_(batch),
      sprites_(sprites),
      pages_(std::max<std::size_t>(sprites.assets().atlases.size(), 1)) {}

// The position is wrapped to a frame number first, so positions that wrap to the same number share
// one cached entry.
TexturePart TextureCache::locate(SpriteId id, double position) {
  const Sprite& sprite = sprites_[id];
  const int number = sprite.wrap(position);
  const SpriteFrame& frame = sprite.frames[number];
  if (frame.atlas != SpriteFrame::no_atlas) return page(frame.atlas).part(frame.part);
  if (std::max(sprite.width, sprite.height) > largest_shared_frame) {
    return {.texture = alone(id, number, Wrap::clamp)};
  }

  if (const auto known = made_.find({id, number}); known != made_.end()) return known->second;
  const TexturePart added = add_made_frame(frame);
  // Stored only once the frame is placed, because placing it may empty `made_` to start the room
  // afresh.
  made_.emplace(std::pair{id, number}, added);
  return added;
}

TextureId TextureCache::repeating(SpriteId id, double position) {
  return alone(id, sprites_[id].wrap(position), Wrap::repeat);
}

TexturePart TextureCache::white() {
  // Taking white from the page the batch already uses lets a shape join the sprites around it
  // without a change of texture. Otherwise page 0 serves, and is uploaded if need be.
  const auto in_use = std::ranges::find_if(
      pages_, [&](const Page& p) { return p.uploaded() && p.texture == batch_.texture(); });
  const Page& chosen = in_use == pages_.end() ? page(0) : *in_use;
  // The patch's rim is left out, so that filtering reads only white.
  return chosen.part(Region{1, 1, white_side - 2, white_side - 2}.moved(chosen.white));
}

TextureId TextureCache::blank() {
  if (!blank_) blank_ = upload(Image(1, 1), Wrap::clamp);
  return *blank_;
}

void TextureCache::forget_deleted_sprites() {
  std::erase_if(alone_, [&](const auto& entry) {
    const auto& [key, texture] = entry;
    if (sprites_.exists(std::get<SpriteId>(key))) return false;
    // Quads that still wait to be drawn from this texture must go out before it is freed.
    batch_.flush_if_using(texture);
    backend_.free_texture(texture);
    return true;
  });
}

const TextureCache::Page& TextureCache::page(int atlas) {
  // `pages_` keeps the size it got in the constructor, so references to its pages stay valid.
  Page& wanted = pages_[atlas];
  if (wanted.uploaded()) return wanted;

  const auto& atlases = sprites_.assets().atlases;
  const Image none;
  const Image& picture = atlases.empty() ? none : *atlases[atlas];
  const Cell spare = atlas == 0 ? Cell{spare_width, spare_height} : Cell{white_side, 0};
  wanted.white = {0, picture.height()};
  // A 1024 by 1024 atlas on page 0 gives a page of 2048 by 1540: the atlas, 4 rows for the patch
  // from y = 1024, then 512 spare rows from y = 1028. The width is at least that of the patch,
  // which matters because `uploaded` goes by it.
  wanted.size = {std::max(picture.width(), spare.x), picture.height() + white_side + spare.y};
  wanted.texture = backend_.make_texture(wanted.size.x, wanted.size.y, Wrap::clamp);
  backend_.write(wanted.texture, {}, picture);
  backend_.write(wanted.texture, wanted.white, Image(white_side, white_side, white_pixel));
  return wanted;
}

TexturePart TextureCache::add_made_frame(const SpriteFrame& frame) {
  const Page& first = page(0);
  const Image bordered = cut_out(*frame.image, frame.part, frame_border);
  const Cell spare_corner = first.white + Cell{0, white_side};
  const Cell at = spare_corner + reserve({bordered.width(), bordered.height()});
  backend_.write(first.texture, at, bordered);
  // The border is written to the page but left out of the part handed back.
  return first.part(bounds_of(bordered).grown(-frame_border).moved(at));
}

Cell TextureCache::reserve(Cell size) {
  // A piece 130 wide fits 15 times in a row, up to 1950; the 16th would end at 2080, past 2048,
  // and opens a new row below the tallest piece of this one.
  if (pen_.x + size.x > spare_width) pen_ = {0, pen_.y + std::exchange(row_height_, 0)};
  if (pen_.y + size.y > spare_height) {
    batch_.flush();  // quads still waiting may show what is about to be overwritten
    // The places these entries point to are given out again, so each frame has to be added anew
    // when it is next located.
    made_.clear();
    pen_ = {};
    row_height_ = 0;
  }
  row_height_ = std::max(row_height_, size.y);
  return std::exchange(pen_, pen_ + Cell{size.x, 0});
}

TextureId TextureCache::alone(SpriteId id, int number, Wrap wrap) {
  // The wrap mode is part of the key, so one frame may have both a clamped and a repeating
  // texture.
  const auto [entry, is_new] = alone_.try_emplace({id, number, wrap});
  if (is_new) {
    const SpriteFrame& frame = sprites_[id].frames[number];
    entry->second = upload(cut_out(*frame.image, frame.part), wrap);
  }
  return entry->second;
}

TextureId TextureCache::upload(const Image& picture, Wrap wrap) {
  const TextureId texture = backend_.make_texture(picture.width(), picture.height(), wrap);
  backend_.write(texture, {}, picture);
  return texture;
}

}  // namespace rt
