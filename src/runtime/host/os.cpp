/*
 * Matches a name exactly, case included, against a fixed table: "windows" finds its system,
 * "Windows" gives none. A new enumerator needs its row here.
 */
#include "runtime/host/os.h"

#include <utility>

namespace rt {

std::optional<Os> os_named(std::string_view name) {
  constexpr std::pair<std::string_view, Os> systems[] = {
      {"windows", Os::windows}, {"linux", Os::linux}, {"macos", Os::macos},
      {"android", Os::android}, {"ios", Os::ios},     {"windows_phone", Os::windows_phone},
      {"console", Os::console},
  };
  for (const auto& [known, os] : systems) {
    if (known == name) return os;
  }
  return std::nullopt;
}

}  // namespace rt
