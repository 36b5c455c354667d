#include "runtime/platform/x11_manager.h"

#include <optional>

// Last: its names are macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace rt::platform {
namespace {

/// The window that a property of type WINDOW names. A window that is gone, as a manager's check
/// window is once it has ended, names none.
std::optional<::Window> window_named(Display* display, ::Window holder, Atom property) {
  XSync(display, False);
  const auto quietly = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, holder, property, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data);
  XSync(display, False);
  XSetErrorHandler(quietly);
  std::optional<::Window> named;
  if (status == Success && type == XA_WINDOW && format == x11_longs && count == 1) {
    named = *reinterpret_cast<const ::Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
}

}  // namespace

bool manager_runs_on(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;  // no manager has ever run on this display
  const std::optional<::Window> named = window_named(display, DefaultRootWindow(display), check);
  return named && window_named(display, *named, check) == named;
}

}  // namespace rt::platform
