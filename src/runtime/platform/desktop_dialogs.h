#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/host/dialogs.h"

namespace rt::platform {

/// SDL's message box, and zenity for the rest, each with the title given. They need no window. A
/// box shown before the game's window opens stays over the window of a copy of the game that keeps
/// its files in `storage`, where one runs.
std::unique_ptr<Dialogs> make_desktop_dialogs(std::string title, std::filesystem::path storage);

}  // namespace rt::platform
