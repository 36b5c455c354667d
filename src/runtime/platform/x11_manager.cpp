#include "runtime/platform/x11_manager.h"

#include <optional>
#include <string>
#include <vector>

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

constexpr auto folder_property = "_FILES_FOLDER";
constexpr int x11_bytes = 8;

/// A property's values of 8 or 32 bits; none where the window has no such property or is gone.
template <class Value>
std::vector<Value> values_of(Display* display, ::Window holder, Atom property, int format) {
  constexpr long most = 4096;
  Atom type = None;
  int got_format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<Value> values;
  if (XGetWindowProperty(display, holder, property, 0, most, False, AnyPropertyType, &type,
                         &got_format, &count, &left, &data) == Success &&
      data != nullptr) {
    if (got_format == format) {
      const auto* first = reinterpret_cast<const Value*>(data);
      values.assign(first, first + count);
    }
    XFree(data);
  }
  return values;
}

}  // namespace

std::vector<unsigned long> numbers_of(Display* display, ::Window window, Atom property) {
  return values_of<unsigned long>(display, window, property, x11_longs);
}

void mark_with_folder(Display* display, ::Window window, const std::string& folder) {
  XChangeProperty(display, window, XInternAtom(display, folder_property, False), XA_STRING,
                  x11_bytes, PropModeReplace, reinterpret_cast<const unsigned char*>(folder.data()),
                  static_cast<int>(folder.size()));
  XFlush(display);
}

std::optional<::Window> window_marked_with(Display* display, const std::string& folder) {
  const Atom marked = XInternAtom(display, folder_property, True);
  if (marked == None) return std::nullopt;  // no window has been marked on this display
  // A window may go at any moment, and a request about it then fails: that is no fault.
  XSync(display, False);
  const auto quietly = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  std::optional<::Window> found;
  const Atom clients = XInternAtom(display, "_NET_CLIENT_LIST", False);
  for (const ::Window window : numbers_of(display, DefaultRootWindow(display), clients)) {
    const std::vector<char> name = values_of<char>(display, window, marked, x11_bytes);
    if (std::string_view(name.data(), name.size()) == folder) {
      found = window;
      break;
    }
  }
  XSync(display, False);
  XSetErrorHandler(quietly);
  return found;
}

bool manager_runs_on(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;  // no manager has ever run on this display
  const std::optional<::Window> named = window_named(display, DefaultRootWindow(display), check);
  return named && window_named(display, *named, check) == named;
}

}  // namespace rt::platform
