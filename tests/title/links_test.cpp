// What the player's files are or lead to, when it is not what the game writes there.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "core/floor_flow.h"
#include "decoys.h"
#include "runtime/image.h"
#include "runtime/random.h"
#include "title/character_record.h"
#include "title/fixture.h"
#include "title/record_fields.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using rt::test::make_device;
using rt::test::make_text;
using rt::test::snapshot;
using rt::test::Snapshot;
using testing::ElementsAre;

/// Things that a link may name which are not the game's to write over, and what the player is
/// told of each.
const struct Decoy {
  const char* what;
  void (*make)(const fs::path&);
  const char* told;
} decoys[] = {
    {"a text file", [](const fs::path& at) { make_text(at, "root:x:0:0::/root:/bin/sh\n"); },
     "is a link to a file of another kind."},
    {"a named pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0644); },
     "is a link to a named pipe."},
    {"a device", make_device, "is a link to a device."},
    {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "is a link to a folder."},
    {"a loop", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
     "is a loop of links."},
};

class Links : public PlayersFolder {
 protected:
  fs::path elsewhere() const { return path().parent_path() / "elsewhere"; }

  /// Makes the decoy and links the name to it.
  fs::path link_to(const Decoy& decoy, const char* name) const {
    fs::create_directories(elsewhere());
    const fs::path target = elsewhere() / name;
    decoy.make(target);
    fs::create_symlink(target, path(name));
    return target;
  }

  /// Every file of the folder and of `elsewhere` whose name fits.
  std::vector<std::string> files_like(std::string_view pattern) const {
    std::vector<std::string> found;
    for (const fs::path& folder : {path().parent_path(), elsewhere()}) {
      for (const std::string& name : rt::find_files(folder / pattern)) found.push_back(name);
    }
    return found;
  }

  static int times_told(std::string_view words) {
    return std::ranges::count_if(message_log().message_list, [words](const auto& line) {
      return line.text.find(words) != line.text.npos;
    });
  }
  static bool pinned(std::string_view words) {
    return std::ranges::any_of(message_log().pinned, [words](const MessageLog::Line& line) {
      return line.text.find(words) != line.text.npos;
    });
  }

  void empty_the_folders() const {
    fs::create_directories(elsewhere());
    for (const fs::path& folder : {path().parent_path(), elsewhere()}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != elsewhere()) fs::remove_all(entry.path());
      }
    }
  }

  double floor_in_file() const {
    return record_from_text(on_disk().at(slot_key(1)).text()).value().at(Field::floor).number();
  }

  /// Plays a floor, until its picture is due, and takes the stairs down.
  void play_a_floor(RunningGame& game) {
    game.run_until([] { return flow().meta_pic_saved; });
    game.leave_by(Exit::stairs_down);
  }
};

TEST_F(Links, ASaveOrBackupThatLeadsToWhatIsNotASaveIsLeftAndNothingIsSaved) {
  store_characters(1);
  const std::string stored = rt::read_file(path()).value();
  close_game();
  for (const char* name : {save_file_name, backup_file_name}) {
    for (const Decoy& decoy : decoys) {
      empty_the_folders();
      if (name == backup_file_name) make_text(path(), stored);
      const fs::path target = link_to(decoy, name);
      const Snapshot before = snapshot(target), save_before = snapshot(path());

      RunningGame& game = boot();
      EXPECT_TRUE(told(fmt::format("{} {}", name, decoy.told))) << name << ", " << decoy.what;
      EXPECT_TRUE(told("Nothing will be written there.")) << name << ", " << decoy.what;
      game.start("Bard");
      play_a_floor(game);
      EXPECT_TRUE(told("Not saved")) << name << ", " << decoy.what;

      EXPECT_TRUE(snapshot(target) == before) << name << ", " << decoy.what;
      EXPECT_TRUE(fs::is_symlink(path(name))) << name << ", " << decoy.what;
      if (name == backup_file_name) {
        EXPECT_TRUE(snapshot(path()) == save_before) << decoy.what;
      }
      EXPECT_THAT(files_like("GAMESAVE_unreadable*"), ElementsAre()) << name << ", " << decoy.what;
      EXPECT_THAT(files_like("*.tmp"), ElementsAre()) << name << ", " << decoy.what;
      EXPECT_THAT(files_like("sav_*.png"), ElementsAre()) << name << ", " << decoy.what;
      close_game();
    }
  }
}

TEST_F(Links, ADamagedSaveBehindALinkIsKeptWithItsModeAndThenWrittenThrough) {
  store_characters(1);
  const std::string stored = rt::read_file(path()).value();
  close_game();
  fs::create_directories(elsewhere());
  const fs::path real = elsewhere() / save_file_name;
  make_text(real, stored.substr(0, stored.size() / 2));
  ASSERT_EQ(chmod(real.c_str(), 0600), 0);
  fs::remove(path());
  fs::create_symlink(real, path());

  boot().choose("Bard");
  EXPECT_TRUE(told("could not be read") && told("kept as GAMESAVE_unreadable.dat"));
  EXPECT_EQ(snapshot(path("GAMESAVE_unreadable.dat")).mode & 07777, 0600);
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable.dat")), stored.substr(0, stored.size() / 2));
  EXPECT_TRUE(fs::is_symlink(path()));
  EXPECT_EQ(snapshot(real).mode & 07777, 0600);
  EXPECT_TRUE(rt::load_map(real).map.contains(slot_key(1)));
  EXPECT_THAT(files_like("*.tmp"), ElementsAre());
}

TEST_F(Links, APictureThatLeadsToWhatIsNotAPictureIsLeftAndTheGamePlaysOn) {
  for (const Decoy& decoy : decoys) {
    const fs::path target = link_to(decoy, "sav_1.png");
    const Snapshot before = snapshot(target);
    RunningGame& game = boot();
    game.start("Archer");
    play_a_floor(game);
    play_a_floor(game);

    EXPECT_TRUE(snapshot(target) == before) << decoy.what;
    EXPECT_TRUE(fs::is_symlink(path("sav_1.png"))) << decoy.what;
    EXPECT_EQ(times_told(fmt::format("sav_1.png {}", decoy.told)), 1) << decoy.what;
    EXPECT_EQ(floor_in_file(), 3) << decoy.what;
    EXPECT_THAT(files_like("*.tmp"), ElementsAre()) << decoy.what;
    close_game();
    empty_the_folders();
  }
}

TEST_F(Links, WhatAWriteKilledBehindALinkLeftIsRemovedAtTheNextStart) {
  store_characters(1);
  close_game();
  fs::create_directories(elsewhere());
  fs::rename(path(), elsewhere() / save_file_name);
  fs::create_symlink(elsewhere() / save_file_name, path());
  boot().start_slot(1);

  rt::Random random;
  bool left = false;
  for (int round = 0; round < 200 && !left; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) Save_Game(progress().PLAYERMAP);
    usleep(random.whole(20'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    left = !rt::find_files(elsewhere() / "GAMESAVE.dat.*.tmp").empty();
  }
  ASSERT_TRUE(left) << "no kill came in mid-save";
  close_game();
  boot();
  EXPECT_THAT(files_like("*.tmp"), ElementsAre());
  EXPECT_TRUE(slot_taken(1));
}

TEST_F(Links, ADamagedBackupBesideAWholeSaveIsKeptAndTold) {
  store_characters(1);
  boot().start_slot(1);
  Save_Game(progress().PLAYERMAP);
  close_game();
  const std::string backup = rt::read_file(path(backup_file_name)).value();
  const std::string torn = backup.substr(0, backup.size() - 3);
  make_text(path(backup_file_name), torn);

  RunningGame& game = boot();
  EXPECT_TRUE(told("The backup could not be read.") && told("GAMESAVE_unreadable.dat"));
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable.dat")), torn);

  game.start_slot(1);
  const std::string bitten = "MAP1 1234abcd\nnot what it was";
  make_text(path(backup_file_name), bitten);
  game.leave_by(Exit::stairs_down);
  EXPECT_TRUE(told("The backup was damaged during play.") &&
              told("Kept as GAMESAVE_unreadable1.dat."));
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable1.dat")), bitten);
  EXPECT_EQ(rt::load_map(path(backup_file_name)).status, rt::StoredMap::Status::loaded);
}

TEST_F(Links, ASaveThatFailsStaysInViewAndTakesNoPictureUntilOneSucceeds) {
  RunningGame& game = boot();
  game.start("Warrior");
  game.run_until([] { return flow().meta_pic_saved; });
  const Snapshot first_picture = snapshot(path("sav_1.png"));
  ASSERT_EQ(first_picture.type, fs::file_type::regular);

  on_a_full_disk([] { floor_changer().Transition_Player(Exit::stairs_down); });
  game.finish_loading();

  EXPECT_TRUE(pinned("The game could not be saved."));
  EXPECT_TRUE(pinned("The system says: File too large."));
  EXPECT_TRUE(pinned("Free some space on the disk."));
  game.run_until([] { return flow().meta_pic_saved; });
  game.run_ticks(30 * 10);  // long after any message fades
  EXPECT_TRUE(pinned("could not be saved"));
  EXPECT_TRUE(snapshot(path("sav_1.png")) == first_picture);

  game.leave_by(Exit::stairs_down);
  EXPECT_THAT(message_log().pinned, testing::IsEmpty());
  game.run_until([] { return flow().meta_pic_saved; });
  EXPECT_FALSE(snapshot(path("sav_1.png")) == first_picture);
}

// As root the system lets every write through: an ordinary user is refused.
TEST_F(Links, AFolderThatMayNotBeWrittenInIsNamedInFull) {
  RunningGame& game = boot();
  game.start("Warrior");
  game.run_until([] { return flow().meta_pic_saved; });
  const fs::path folder = path().parent_path();
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  for (fs::path above = folder; above != above.root_path(); above = above.parent_path()) {
    ASSERT_TRUE((fs::status(above).permissions() & fs::perms::others_exec) != fs::perms::none)
        << above << " is shut to others";
  }

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    floor_changer().Transition_Player(Exit::stairs_down);
    const auto& lines = message_log().pinned;
    const bool named = lines.size() == 5 &&
                       lines[1].text == "The system says: Permission denied." &&
                       lines[3].text == folder.string();
    _exit(named ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the pinned lines do not name the folder; 2: no user";
}

}  // namespace
}  // namespace mv
