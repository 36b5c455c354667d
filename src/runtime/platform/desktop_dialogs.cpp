#include "runtime/platform/desktop_dialogs.h"

#include <SDL.h>

#include <algorithm>
#include <list>

#include "runtime/files.h"
#include "runtime/host/host.h"
#include "runtime/platform/child_process.h"

namespace rt::platform {
namespace {

using Arguments = std::vector<std::string>;

constexpr Uint32 milliseconds_between_looks = 20;

std::string with_line_breaks(std::string_view text) {
  std::string broken(text);
  std::replace(broken.begin(), broken.end(), '#', '\n');
  return broken;
}

const char* game_title() { return SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()); }

/// Joined by "=", a value can never be taken for an option.
std::string option(std::string_view name, std::string_view value) {
  return std::string(name).append("=").append(value);
}

Arguments zenity(Arguments arguments) {
  arguments.insert(arguments.begin(), {"zenity", option("--title", game_title())});
  return arguments;
}

Arguments prompt(std::string_view question, std::string_view suggested) {
  return zenity(
      {"--entry", option("--text", with_line_breaks(question)), option("--entry-text", suggested)});
}

Arguments file_chooser(std::string_view filter, std::string_view suggested) {
  std::error_code unknown;
  const std::filesystem::path start =
      std::filesystem::absolute(storage_path("."), unknown).lexically_normal() / suggested;
  return zenity(
      {"--file-selection", option("--file-filter", filter), option("--filename", start.string())});
}

/// Keeps the game's window answering meanwhile, and gives up when the game is told to quit.
Dialogs::Answer wait_for(Arguments arguments) {
  ChildProcess dialog(std::move(arguments));
  while (!dialog.has_ended() && !SDL_QuitRequested()) SDL_Delay(milliseconds_between_looks);
  return dialog.output();
}

class DesktopDialogs : public Dialogs {
 public:
  void show_message(std::string_view text) override {
    const std::string lines = with_line_breaks(text);
    // SDL's own box over a window draws with the display's core fonts, which a display may lack;
    // it then tries nothing else.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, game_title(), lines.c_str(),
                                 SDL_GL_GetCurrentWindow()) == 0) {
      return;
    }
    if (!wait_for(zenity({"--info", "--no-markup", option("--text", lines)}))) {
      report_failure(lines);  // the player must still be told
    }
  }

  std::optional<std::filesystem::path> choose_file_to_open(std::string_view filter) override {
    return wait_for(file_chooser(filter, ""));
  }

  std::optional<std::filesystem::path> choose_file_to_save(std::string_view filter,
                                                           std::string_view suggested) override {
    Arguments arguments = file_chooser(filter, suggested);
    arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});
    return wait_for(std::move(arguments));
  }

  Answer ask(std::string_view question, std::string_view suggested) override {
    return wait_for(prompt(question, suggested));
  }

  void show_message_async(std::string_view text) override {
    open_.emplace_back(zenity({"--info", "--no-markup", option("--text", with_line_breaks(text))}),
                       nullptr);
  }

  void ask_async(std::string_view question, std::string_view suggested,
                 std::function<void(Answer)> answered) override {
    open_.emplace_back(prompt(question, suggested), std::move(answered));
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

  std::list<OpenDialog> open_;
};

}  // namespace

std::unique_ptr<Dialogs> make_desktop_dialogs() { return std::make_unique<DesktopDialogs>(); }

}  // namespace rt::platform
