#pragma once

#include <vector>

#include "core/basics.h"

namespace mv {

enum class Shape { box, precise };

/// Every instance of a type or its descendants that touches the rectangle, oldest first.
std::vector<rt::Instance*> collision_rectangle_list(const Rect& area, rt::ObjectId object,
                                                    Shape shape,
                                                    const rt::Instance* ignored = nullptr);

}  // namespace mv
