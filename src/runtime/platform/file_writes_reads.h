#pragma once

// Reading a file without waiting on anything. Not for use outside the file writes.

#include <cstddef>
#include <string>

#include "runtime/files.h"

namespace rt::platform::writes {

/// The regular file `name` in the open folder, not through a link, if it holds at most `limit`
/// bytes.
FileRead read_at(int folder, const std::string& name, std::size_t limit);

}  // namespace rt::platform::writes
