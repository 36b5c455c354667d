#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/graphics/backend.h"

namespace rt {

class Batch;
class Sprites;
struct SpriteFrame;

/// A picture on the graphics card.
struct TexturePart {
  TextureId texture{};
  Rect uv{0, 0, 1, 1};
};

/// Puts sprite frames on the graphics card as they are first drawn.
///
/// Each atlas becomes a page with a white patch below it, and the first page also has room for
/// frames made at run time, so that shapes and all kinds of sprite can share a draw call.
class TextureCache {
 public:
  TextureCache(GraphicsBackend& backend, Batch& batch, const Sprites& sprites);

  // The sprite must exist.
  TexturePart locate(SpriteId id, double position);
  /// A texture that holds only this frame, and repeats.
  TextureId repeating(SpriteId id, double position);

  /// A white patch, on the page being drawn from if there is one.
  TexturePart white();
  /// One transparent pixel.
  TextureId blank();

  void forget_deleted_sprites();

 private:
  struct Page {
    TextureId texture{};
    Cell size;
    Cell white;  ///< the corner of the white patch

    bool uploaded() const { return size.x > 0; }
    TexturePart part(const Region& pixels) const;
  };

  const Page& page(int atlas);
  TexturePart add_made_frame(const SpriteFrame& frame);
  Cell reserve(Cell size);
  TextureId alone(SpriteId id, int number, GraphicsBackend::Wrap wrap);
  TextureId upload(const Image& picture, GraphicsBackend::Wrap wrap);

  GraphicsBackend& backend_;
  Batch& batch_;
  const Sprites& sprites_;
  std::vector<Page> pages_;
  std::map<std::tuple<SpriteId, int, GraphicsBackend::Wrap>, TextureId> alone_;
  std::optional<TextureId> blank_;

  // Frames made at run time are set in rows; when the room is full it starts afresh.
  std::map<std::pair<SpriteId, int>, TexturePart> made_;
  Cell pen_;
  int row_height_ = 0;
};

}  // namespace rt
