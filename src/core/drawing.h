#pragma once

#include <cstdint>
#include <span>

#include "core/basics.h"
#include "runtime/data/bytes.h"
#include "runtime/graphics/graphics.h"

namespace mv {

/// The smallest power of two that is not below `n`, from 1 to 100000000.
int closest_power(double n);
/// The side of the smallest such square that holds `size`.
int surface_find_size(Vec2 size);
rt::Surface surface_create_safe(Vec2 size);

/// What is drawn shows only where the target is already covered.
inline rt::DrawGuard BM_replace() { return rt::gfx().use(rt::Blend::reflection); }

/// The instance as it stands, recoloured by one column of a palette.
void draw_sprite_palette(const rt::Instance& self, rt::SpriteId palette, int column);
/// A background and a second copy to its left, for scrolling by up to its width.
void draw_parallax_scrolling(rt::SpriteId background, Vec2 at);

/// Room for the pixels of a surface.
rt::Bytes buffer_surface_create(int width, int height);
/// Repaints a surface from 32-bit alpha-red-green-blue values, row by row.
void buffer_set_surfaceW(std::span<const std::uint8_t> buffer, rt::Surface& surface);

}  // namespace mv
