/*
 * Finds the visible windows of one program by the process id set on them, and keeps them on top by
 * one of two ways. Under a window manager it sends a request and sets an owner, each once for a
 * window; without one it marks the windows and raises those that something unmarked covers. Sets
 * of window ids remember what has been done. Nothing here listens for X events, so look() has to
 * be called again and again.
 */
#include "runtime/platform/kept_above.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/platform/x11_manager.h"

// Last: its names are macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace rt::platform {
namespace {

// Xlib's default handler ends the process on such an error; this one lets it pass.
int ignore_errors(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

// Has a display connection of its own, closed in the destructor. Without a display the pointer is
// null and look() returns at once.
class KeptAbove::Server {
 public:
  Server(pid_t program, std::optional<std::string> owner_folder)
      : program_(program), owner_folder_(std::move(owner_folder)), display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    // False asks the server to create a name it does not know yet, so the atoms are usable even
    // before another program has used them.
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
    // Asked on every look, since a manager may start or quit in the meantime.
    const bool managed = manager_runs_on(display_);
    for (const Window window : candidates(root)) {
      // A window without a process id gives an empty optional, which differs from any program and
      // is skipped.
      if (number(window, pid_) != program_ || !viewable(window)) continue;
      if (managed) {
        ask_to_keep_above(root, window);
        belong_to_owner(window);
      } else if (covered(root, window)) {
        XRaiseWindow(display_, window);
      }
    }
    // Waits until the server has handled every request, so that late errors still meet
    // ignore_errors; the handler is shared by the whole process and must then be put back.
    XSync(display_, False);
    XSetErrorHandler(before);
  }

 private:
  std::vector<Window> windows(Window window, Atom property) const {
    return numbers_of(display_, window, property);
  }

  std::optional<unsigned long> number(Window window, Atom property) const {
    const std::vector<Window> values = windows(window, property);
    if (values.empty()) return std::nullopt;
    return values.front();
  }

  bool viewable(Window window) const {
    XWindowAttributes attributes{};
    // Zero means that the request failed, as when the window is gone. IsViewable also requires
    // that all its ancestors are mapped.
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
    // The list belongs to Xlib and must be freed; it is null where there are no children.
    if (XQueryTree(display_, window, &root, &parent, &list, &count) != 0 && list != nullptr) {
      found.assign(list, list + count);
      XFree(list);
    }
    return found;
  }

  /// The windows that a window manager keeps, and those with none.
  std::vector<Window> candidates(Window root) const {
    std::vector<Window> found = windows(root, clients_);
    // Managers often put a client inside a frame, so it is no child of the root, while windows
    // they leave alone are missing from their list. A window found both ways comes twice, which
    // does no harm.
    for (const Window child : children(root)) found.push_back(child);
    return found;
  }

  /// Whether a window that is not kept above stands above it.
  bool covered(Window root, Window window) {
    // The mark is set once, and only its presence counts: it tells other copies not to raise their
    // windows over this one.
    if (marked_.insert(window).second) {
      XChangeProperty(display_, window, kept_, XA_CARDINAL, x11_longs, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&program_), 1);
    }
    const std::vector<Window> stack = children(root);
    const auto at = std::ranges::find(stack, window);
    // Looks only at what stands above the window. In a stack of A, window, B, a visible B without
    // the mark covers it, and A does not matter. A window missing from the stack counts as
    // uncovered.
    return std::any_of(at == stack.end() ? at : at + 1, stack.end(),
                       [this](Window other) { return viewable(other) && !number(other, kept_); });
  }

  void ask_to_keep_above(Window root, Window window) {
    // Each window is asked for once, however often look() runs.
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
    // Window managers listen on the root window with these two masks, so the message goes there
    // and not to the window itself.
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }

  /// A manager stacks a window that belongs to another over that one, in its layer, which is the
  /// top one while that is a full screen with the focus.
  void belong_to_owner(Window window) {
    // Only a success is recorded, so a window whose owner is not there yet is tried again at the
    // next look.
    if (!owner_folder_ || owned_.contains(window)) return;
    const std::optional<Window> owner = window_marked_with(display_, *owner_folder_);
    if (!owner || *owner == window) return;
    XSetTransientForHint(display_, window, *owner);
    owned_.insert(window);
  }

  // Kept as a long because its address goes to XChangeProperty, for which Xlib reads 32-bit values
  // as longs.
  unsigned long program_;
  std::optional<std::string> owner_folder_;
  Display* display_;
  Atom pid_ = None, kept_ = None, state_ = None, above_ = None, clients_ = None;
  std::set<Window> asked_, marked_, owned_;
};

KeptAbove::KeptAbove(pid_t program, std::optional<std::string> owner_folder)
    : server_(std::make_unique<Server>(program, std::move(owner_folder))) {}

KeptAbove::~KeptAbove() = default;

void KeptAbove::look() { server_->look(); }

}  // namespace rt::platform
