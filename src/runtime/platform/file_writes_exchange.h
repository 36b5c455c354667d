#pragma once

// Putting a written file in place. Not for use outside the file writes.

#include <string_view>

#include "runtime/platform/file_writes.h"
#include "runtime/platform/file_writes_links.h"

namespace rt::platform::writes {

/// Writes the contents to a temporary file beside the destination, then exchanges it with what is
/// there, or gives it the name where nothing is.
FileWrite put_in_place(Destination where, std::string_view contents, const Replacing& replacing);

}  // namespace rt::platform::writes
