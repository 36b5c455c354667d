#include "runtime/platform/kept_above.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "runtime/platform/x11_manager.h"

// Last: its names are macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace rt::platform {
namespace {

int ignore_errors(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

class KeptAbove::Server {
 public:
  explicit Server(pid_t program) : program_(program), display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    pid_ = XInternAtom(display_, "_NET_WM_PID", False);
    kept_ = XInternAtom(display_, "_KEPT_ABOVE", False);
    state_ = XInternAtom(display_, "_NET_WM_STATE", False);
    above_ = XInternAtom(display_, "_NET_WM_STATE_ABOVE", False);
    clients_ = XInternAtom(display_, "_NET_CLIENT_LIST", False);
  }
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }

  void look() {
    if (display_ == nullptr) return;
    // A window may go at any moment, and a request about it then fails: that is no fault.
    const XErrorHandler before = XSetErrorHandler(ignore_errors);
    const Window root = DefaultRootWindow(display_);
    const bool managed = manager_runs_on(display_);
    for (const Window window : candidates(root)) {
      if (number(window, pid_) != program_ || !viewable(window)) continue;
      if (managed) {
        ask_to_keep_above(root, window);
      } else if (covered(root, window)) {
        XRaiseWindow(display_, window);
      }
    }
    XSync(display_, False);
    XSetErrorHandler(before);
  }

 private:
  std::vector<Window> windows(Window window, Atom property) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<Window> found;
    constexpr long most = 4096;
    if (XGetWindowProperty(display_, window, property, 0, most, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) == Success &&
        data != nullptr) {
      if (format == x11_longs) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        found.assign(values, values + count);
      }
      XFree(data);
    }
    return found;
  }

  std::optional<unsigned long> number(Window window, Atom property) const {
    const std::vector<Window> values = windows(window, property);
    if (values.empty()) return std::nullopt;
    return values.front();
  }

  bool viewable(Window window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
  }

  /// Bottom first, as the server stacks them.
  std::vector<Window> children(Window window) const {
    Window root = 0;
    Window parent = 0;
    Window* list = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (XQueryTree(display_, window, &root, &parent, &list, &count) != 0 && list != nullptr) {
      found.assign(list, list + count);
      XFree(list);
    }
    return found;
  }

  /// The windows that a window manager keeps, and those with none.
  std::vector<Window> candidates(Window root) const {
    std::vector<Window> found = windows(root, clients_);
    for (const Window child : children(root)) found.push_back(child);
    return found;
  }

  /// Whether a window that is not kept above stands above it.
  bool covered(Window root, Window window) {
    if (marked_.insert(window).second) {
      XChangeProperty(display_, window, kept_, XA_CARDINAL, x11_longs, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&program_), 1);
    }
    const std::vector<Window> stack = children(root);
    const auto at = std::ranges::find(stack, window);
    return std::any_of(at == stack.end() ? at : at + 1, stack.end(),
                       [this](Window other) { return viewable(other) && !number(other, kept_); });
  }

  void ask_to_keep_above(Window root, Window window) {
    if (!asked_.insert(window).second) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = state_;
    event.xclient.format = x11_longs;
    constexpr long add = 1;
    constexpr long from_a_program = 1;
    event.xclient.data.l[0] = add;
    event.xclient.data.l[1] = static_cast<long>(above_);
    event.xclient.data.l[3] = from_a_program;
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }

  unsigned long program_;
  Display* display_;
  Atom pid_ = None, kept_ = None, state_ = None, above_ = None, clients_ = None;
  std::set<Window> asked_, marked_;
};

KeptAbove::KeptAbove(pid_t program) : server_(std::make_unique<Server>(program)) {}

KeptAbove::~KeptAbove() = default;

void KeptAbove::look() { server_->look(); }

}  // namespace rt::platform
