#pragma once

#include <optional>
#include <span>

#include "floorgen/older_shapes.h"

namespace mv {

/// Draws a shape by where `noise` lies between `bottom` and `top`, which differ. The shapes next to
/// that place in the list are passed over; none when that leaves nothing.
std::optional<Shape> Get_Tarvik_Room_old(std::span<const ShapeMaker> shapes, double noise,
                                         double top, double bottom, rt::Random& random);

}  // namespace mv
