#include "runtime/platform/desktop_dialogs.h"

#include <SDL.h>

#include <algorithm>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "runtime/files.h"
#include "runtime/host/host.h"
#include "runtime/platform/child_process.h"
#include "runtime/platform/kept_above.h"
#include "runtime/platform/system.h"

namespace rt::platform {
namespace {

using Arguments = std::vector<std::string>;

constexpr Uint32 milliseconds_between_looks = 20;

std::string with_line_breaks(std::string_view text) {
  std::string broken(text);
  std::replace(broken.begin(), broken.end(), '#', '\n');
  return broken;
}

/// Joined by "=", a value can never be taken for an option.
std::string option(std::string_view name, std::string_view value) {
  return std::string(name).append("=").append(value);
}

Arguments prompt(std::string_view question, std::string_view suggested) {
  return {"--entry", option("--text", with_line_breaks(question)),
          option("--entry-text", suggested)};
}

Arguments file_chooser(std::string_view filter, std::string_view suggested) {
  std::error_code unknown;
  const std::filesystem::path start =
      std::filesystem::absolute(storage_path("."), unknown).lexically_normal() / suggested;
  return {"--file-selection", option("--file-filter", filter),
          option("--filename", start.string())};
}

/// Keeps the game's window answering meanwhile, and gives up when the game is told to quit. A box
/// kept above all stays over the window of a copy of the game in `owner_folder`, where one runs.
Dialogs::Answer wait_for(Arguments arguments, bool above_all = false,
                         const std::optional<std::string>& owner_folder = std::nullopt) {
  ChildProcess dialog(std::move(arguments));
  std::optional<KeptAbove> kept;
  if (above_all && dialog.id() > 0) kept.emplace(dialog.id(), owner_folder);
  while (!dialog.has_ended() && !SDL_QuitRequested()) {
    if (kept) kept->look();
    SDL_Delay(milliseconds_between_looks);
  }
  return dialog.output();
}

class DesktopDialogs : public Dialogs {
 public:
  DesktopDialogs(std::string title, std::filesystem::path storage)
      : title_(std::move(title)), storage_(std::move(storage)) {}

  void show_message(std::string_view text) override {
    const std::string lines = with_line_breaks(text);
    const Arguments box = zenity({"--info", "--no-markup", option("--text", lines)});
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Alone before the game's window opens, as where another copy of the game is running: above
    // every window, that copy's too, and in a process that ends with this one however it ends.
    if (window == nullptr && find_program(box.front())) {
      if (!wait_for(box, true, folder_identity(storage_))) {
        report_failure(lines);  // closed unread, or it could not open
      }
      return;
    }
    // Over the game's window. SDL's own box draws with the display's core fonts, which a display
    // may lack; it then tries nothing else.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title_.c_str(), lines.c_str(),
                                 window) == 0) {
      return;
    }
    if (!wait_for(box)) report_failure(lines);  // the player must still be told
  }

  std::optional<std::filesystem::path> choose_file_to_open(std::string_view filter) override {
    return wait_for(zenity(file_chooser(filter, "")));
  }

  std::optional<std::filesystem::path> choose_file_to_save(std::string_view filter,
                                                           std::string_view suggested) override {
    Arguments arguments = zenity(file_chooser(filter, suggested));
    arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});
    return wait_for(std::move(arguments));
  }

  Answer ask(std::string_view question, std::string_view suggested) override {
    return wait_for(zenity(prompt(question, suggested)));
  }

  void show_message_async(std::string_view text) override {
    open_.emplace_back(zenity({"--info", "--no-markup", option("--text", with_line_breaks(text))}),
                       nullptr);
  }

  void ask_async(std::string_view question, std::string_view suggested,
                 std::function<void(Answer)> answered) override {
    open_.emplace_back(zenity(prompt(question, suggested)), std::move(answered));
  }

  void poll() override {
    open_.remove_if([](OpenDialog& dialog) {
      if (!dialog.process.has_ended()) return false;
      if (dialog.answered) dialog.answered(dialog.process.output());
      return true;
    });
  }

 private:
  struct OpenDialog {
    OpenDialog(Arguments arguments, std::function<void(Answer)> then)
        : process(std::move(arguments)), answered(std::move(then)) {}

    ChildProcess process;
    std::function<void(Answer)> answered;
  };

  Arguments zenity(Arguments arguments) const {
    arguments.insert(arguments.begin(), {"zenity", option("--title", title_)});
    return arguments;
  }

  std::string title_;
  std::filesystem::path storage_;
  std::list<OpenDialog> open_;
};

}  // namespace

std::unique_ptr<Dialogs> make_desktop_dialogs(std::string title, std::filesystem::path storage) {
  return std::make_unique<DesktopDialogs>(std::move(title), std::move(storage));
}

}  // namespace rt::platform
