#pragma once

#include <algorithm>
#include <string_view>

#include "core/basics.h"

namespace mv {

/// The value that has this name, or else the first.
template <class Enum, std::size_t size>
constexpr Enum enum_named(const EnumArray<Enum, std::string_view, size>& names,
                          std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

}  // namespace mv
