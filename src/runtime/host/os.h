#pragma once

#include <optional>
#include <string_view>

namespace rt {

/// The operating system that the game is told it runs on.
enum class Os { windows, linux, macos, android, ios, windows_phone, console };

/// By the name of its enumerator.
std::optional<Os> os_named(std::string_view name);

}  // namespace rt
