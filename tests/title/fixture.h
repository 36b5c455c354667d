#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <ranges>
#include <string>

#include "effects/messages.h"
#include "runtime/data/text_form.h"
#include "runtime/files.h"
#include "support/running_game.h"
#include "title/save_file.h"
#include "title/title_screen.h"

namespace mv {

/// One player's folder, in which the game can be started again and again.
class PlayersFolder : public testing::Test {
 protected:
  RunningGame& boot(rt::Os os = rt::Os::linux) {
    game_.reset();
    rt::RuntimeOptions options = rt::test::baked_options();
    options.storage = folder_.path();
    options.os = os;
    game_.emplace(options).run_frames(1);
    return *game_;
  }

  /// Ends the game, as the player closes it, so that another may start in the folder.
  void close_game() { game_.reset(); }

  /// Fills the first slots with copies of one new Archer.
  void store_characters(int count) {
    boot().choose("Archer");
    rt::Map top;
    for (int slot = 1; slot <= count; ++slot) {
      top[slot_key(slot)] = save_file().GAMESAVE.at(slot_key(1));
    }
    write(top);
  }

  std::filesystem::path path(const char* name = save_file_name) const {
    return folder_.path() / name;
  }
  rt::Map on_disk() const { return rt::load_map(path()).map; }
  void write(const rt::Map& top) const { ASSERT_TRUE(rt::save_map(top, path())); }

  /// Runs `step` under a limit on the size of files, which fails a write as a full disk would: no
  /// file may grow past 100 bytes meanwhile.
  template <typename Step>
  static void under_a_file_size_limit(Step step) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    step();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
  }

  /// Why a test that plays as another user cannot do so here, if it cannot.
  const std::optional<std::string>& shut_to_others() const { return folder_.shut_to_others(); }

  /// Whether each line of the log and of those that stay leaves the quick slots clear.
  static bool every_line_fits() {
    constexpr std::size_t widest = 36;
    const auto fits = [](const MessageLog::Line& line) { return line.text.size() <= widest; };
    return std::ranges::all_of(message_log().message_list, fits) &&
           std::ranges::all_of(message_log().pinned, fits);
  }

  /// The log from its oldest line, read as the player reads a text run over lines.
  static std::string log_text() {
    std::string text;
    for (const MessageLog::Line& line : message_log().message_list | std::views::reverse) {
      text += line.text;
    }
    return text;
  }
  /// How many times the log says it.
  static int times_told(std::string_view words) {
    const std::string text = log_text();
    int times = 0;
    for (std::size_t at = text.find(words); at != text.npos; at = text.find(words, at + 1)) {
      ++times;
    }
    return times;
  }
  /// In the log, or among the lines that stay.
  static bool told(std::string_view words) {
    std::string pinned;
    for (const MessageLog::Line& line : message_log().pinned) pinned += line.text;
    return times_told(words) > 0 || pinned.find(words) != pinned.npos;
  }

 private:
  rt::test::TemporaryFolder folder_{rt::test::Reach::others};  // some tests play as another user
  std::optional<RunningGame> game_;
};

}  // namespace mv
