// One game at a time owns the folder that it saves in.

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "folders.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/folder_lock.h"
#include "support/running_game.h"
#include "title/save_file.h"

namespace mv {
namespace {

using testing::HasSubstr;

// Gives each test a temporary folder of its own to save in, with helpers to plant files there and
// to compare what it holds before and after a game has run.
class SaveFolder : public testing::Test {
 protected:
  // Takes the shared baked assets and changes nothing but where the game saves.
  rt::RuntimeOptions in_folder() const {
    rt::RuntimeOptions options = rt::test::baked_options();
    options.storage = folder.path();
    return options;
  }

  void put(const std::string& name, std::string_view contents = "left") const {
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(folder.path() / name) << contents;
  }

  /// Every file, with what it holds.
  std::map<std::string, std::string> contents() const {
    // A map sorts the names, so two readings compare equal whatever order the folder lists its
    // files in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      std::ifstream file(entry.path());
      files[entry.path().filename()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
  }

  rt::test::TemporaryFolder folder;
};

TEST_F(SaveFolder, AGameStartedWhereAnotherRunsIsToldSoAndWritesNothing) {
  // This game ends with the statement, which leaves real save files behind and frees the folder
  // for the lock taken below.
  RunningGame(in_folder()).choose("Archer");
  put("GAMESAVE.dat.morvane-4242-1.tmp");  // the other one, in mid-save
  // Stands in for the other running game, and is held until the end of the test.
  const rt::FolderLock other(folder.path(), "GAMESAVE.lock");
  std::filesystem::remove(folder.path() / "GAMESAVE.lock");  // which lets go of nothing
  // Taken after the lock file was removed, so the refused game may not even put that file back. It
  // must also give up before clearing leftovers, or the half-written save of the other game would
  // be lost.
  const auto before = contents();

  testing::internal::CaptureStderr();
  EXPECT_THROW(RunningGame(in_folder()).run_frames(1), rt::FatalError);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("already running in " + folder.path().string()));
  EXPECT_EQ(contents(), before);
}

// A save folder that is a link to a folder is followed, and locked where it really is.
TEST_F(SaveFolder, AFolderReachedThroughALinkIsPlayedInWhereItIs) {
  const std::filesystem::path real = folder.path() / "real", linked = folder.path() / "linked";
  std::filesystem::create_directory(real);
  // The target is relative, so it is resolved from the folder that holds the link.
  std::filesystem::create_directory_symlink("real", linked);
  rt::RuntimeOptions options = in_folder();
  options.storage = linked;
  {
    // The inner block ends the game, so that its save is complete before it is loaded below.
    RunningGame game(options);
    game.choose("Archer");
    // Asks for the lock by the real path while the game runs through the link. Finding it held
    // shows that both paths lead to one lock.
    EXPECT_EQ(rt::FolderLock(real, "GAMESAVE.lock").state(), rt::FolderLock::State::held_elsewhere);
  }
  // Saving must go through the link and not replace it with a folder.
  EXPECT_TRUE(std::filesystem::is_symlink(linked));
  EXPECT_EQ(rt::load_map(real / save_file_name).status, rt::StoredMap::Status::loaded);
}

TEST_F(SaveFolder, WhatOurWritesLeftWhenCutShortIsDeletedAtStart) {
  // Each is the name of a file that the game writes, then the mark with two whole numbers, then
  // .tmp at the very end.
  const char* ours[] = {"GAMESAVE.dat.morvane-99904242-1.tmp",
                        "GAMESAVE_backup.dat.morvane-99900007-2.tmp",
                        "sav_3.png.morvane-99999999-1.tmp",
                        "World 2.dat.morvane-99900012-5.tmp",
                        "GAMESAVE_unreadable.dat.morvane-99900005-1.tmp",
                        "GAMESAVE_unreadable12.dat.morvane-99900005-2.tmp",
                        "sav_10.png.morvane-99900005-3.tmp"};
  // Near misses, which belong to someone else and must stay: a number with a letter in it, a file
  // the game does not write, an ending after .tmp, or a name such as "World map" where a number
  // should follow.
  const char* others[] = {"GAMESAVE.dat.tmp",
                          "GAMESAVE.dat.4242.tmp",
                          "GAMESAVE.dat.morvane-12a-1.tmp",
                          "notes.txt.morvane-99900012-1.tmp",
                          "sav_3.png.tmp.12",
                          "GAMESAVE.dat.morvane-99900012-1.tmp.old",
                          "sav_3.png",
                          "GAMESAVE copy.dat.morvane-99900007-1.tmp",
                          "GAMESAVE_mine.dat.morvane-99900007-1.tmp",
                          "sav_x.png.morvane-99900005-1.tmp",
                          "sav_1 my drawing.png.morvane-99904242-1.tmp",
                          "World map.dat.morvane-99900008-1.tmp"};
  for (const char* name : ours) put(name);
  for (const char* name : others) put(name);

  RunningGame(in_folder()).run_frames(1);
  for (const char* name : ours) EXPECT_FALSE(rt::file_exists(folder.path() / name)) << name;
  for (const char* name : others) EXPECT_TRUE(rt::file_exists(folder.path() / name)) << name;
}

}  // namespace
}  // namespace mv
