#pragma once

#include <sys/types.h>

#include <memory>

namespace rt::platform {

/// Keeps the windows of another program above every other window, on an X display, with a window
/// manager or without one: it is asked to keep them so, or else they are raised whenever something
/// covers them. Windows that another copy keeps so may stand above them, so that none of them
/// fight. Does nothing where there is no such display.
class KeptAbove {
 public:
  explicit KeptAbove(pid_t program);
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
