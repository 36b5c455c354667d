#pragma once

#include <memory>

#include "runtime/host/dialogs.h"

namespace rt::platform {

/// SDL's message box, and zenity for the rest.
std::unique_ptr<Dialogs> make_desktop_dialogs();

}  // namespace rt::platform
