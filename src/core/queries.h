#pragma once

#include <vector>

#include "core/basics.h"

namespace mv {

/// What of an instance a query has to touch.
enum class Outline { box, precise };

/// Every instance of a type or its descendants that touches the rectangle, oldest first.
std::vector<rt::Instance*> collision_rectangle_list(const Rect& area, rt::ObjectId object,
                                                    Outline outline,
                                                    const rt::Instance* ignored = nullptr);

/// Whether an instance of a type or its descendants stands nearer than `reach` to a point.
bool any_within(rt::ObjectId object, Vec2 point, double reach);

}  // namespace mv
