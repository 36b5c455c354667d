#pragma once

#include <memory>
#include <string>

#include "runtime/host/dialogs.h"

namespace rt::platform {

/// SDL's message box, and zenity for the rest, each with the title given. They need no window.
std::unique_ptr<Dialogs> make_desktop_dialogs(std::string title);

}  // namespace rt::platform
