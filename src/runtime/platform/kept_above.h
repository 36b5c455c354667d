#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

namespace rt::platform {

/// Keeps the windows of another program above every other window, on an X display, with a window
/// manager or without one: it is asked to keep them so, or else they are raised whenever something
/// covers them. Windows that another copy keeps so may stand above them, so that none of them
/// fight. A manager may still lift a full screen that has the focus over all that it keeps above:
/// the windows are made to belong to the window marked with `owner_folder`, where there is one, and
/// so stay over it. Does nothing where there is no such display.
class KeptAbove {
 public:
  KeptAbove(pid_t program, std::optional<std::string> owner_folder);
  KeptAbove(const KeptAbove&) = delete;
  KeptAbove& operator=(const KeptAbove&) = delete;
  ~KeptAbove();

  /// Does what it takes now, for the windows that the program shows now.
  void look();

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace rt::platform
