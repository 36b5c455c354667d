// What the player's files are or lead to, when it is not what the game writes there.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <vector>

#include "runtime/errors.h"
#include "runtime/folder_lock.h"
#include "support/running_game.h"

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
  // Every expectation in the loops appends this, so a failure names the decoy that was in place.
  const char* what;
  // A plain function pointer, so the lambdas below cannot capture. It is given the path that the
  // link will name; the entry "nothing" leaves that path empty, and the link made to it then
  // dangles.
  void (*make)(const fs::path&);
  // The tail of the expected message. The tests put the link's own file name and a space ahead of
  // it, as in "sav_1.png is a link to a device."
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
    {"nothing", [](const fs::path&) {}, "is a link to nothing."},
    {"an empty file", [](const fs::path& at) { make_text(at, ""); }, "is a link to an empty file."},
    {"a level map that opens as a map file would",
     [](const fs::path& at) { make_text(at, "MAP1 level 3\n##..##\n"); },
     "is a link to a file of another kind."},
    {"a picture of the player's",
     [](const fs::path& at) { ASSERT_TRUE(rt::save_png(rt::Image(32, 32), at)); },
     "is a link to a file of another kind."},
};

constexpr uid_t nobody = 65534;  // the user, and group, that owns nothing

/// Takes the stairs as `nobody`, in a process of its own, and gives what `check` makes of the
/// lines pinned then: how that process ended (2 where it could not become that user), or none
/// where it did not end by itself.
std::optional<int> pinned_as_nobody(int (*check)(const std::vector<MessageLog::Line>& lines,
                                                 const fs::path& folder),
                                    const fs::path& folder) {
  // The child gets a copy of the running game, so what it does to the floor and the message log is
  // not seen here. Only its exit code and what it does on disk come back.
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // The group has to change first: once setuid has given up root, setgid would be refused.
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    floor_changer().Transition_Player(Exit::stairs_down);
    // _exit skips destructors, exit handlers and the rest of the test run, which belong to the
    // parent alone.
    _exit(check(message_log().pinned, folder));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit code, so callers assert that there is a value before
  // they compare it.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

// Adds a folder `elsewhere` for links to lead into. It lies inside the folder of the save itself,
// so whatever clears or searches that folder has to treat it apart.
class Links : public PlayersFolder {
 protected:
  fs::path elsewhere() const { return path().parent_path() / "elsewhere"; }

  /// Makes the decoy and links the name to it.
  fs::path link_to(const Decoy& decoy, const char* name) const {
    fs::create_directories(elsewhere());
    // The target bears the same file name as the link, so what the game says must come from what
    // the target is. A target of another name has a message of its own, tested further down.
    const fs::path target = elsewhere() / name;
    decoy.make(target);
    // This throws where the name is already taken, so a loop has to clear the last round's link
    // before it calls again.
    fs::create_symlink(target, path(name));
    return target;
  }

  /// Another player's folder, with a save of its own.
  fs::path other_players_folder() const {
    // Needs a save at path(), as copy_file throws without one. The copy holds the characters
    // stored up to this call; those stored later reach only the player's own file.
    const fs::path other = path().parent_path() / "other";
    fs::create_directories(other);
    std::filesystem::copy_file(path(), other / save_file_name);
    return other;
  }

  /// Every file of the folder and of `elsewhere` whose name fits.
  std::vector<std::string> files_like(std::string_view pattern) const {
    // Both folders are searched because a write through a link could leave its temporary file
    // beside the link or beside the target.
    std::vector<std::string> found;
    for (const fs::path& folder : {path().parent_path(), elsewhere()}) {
      for (const std::string& name : rt::find_files(folder / pattern)) found.push_back(name);
    }
    return found;
  }

  // Looks within one line at a time: words that were broken over two pinned lines are not found.
  static bool pinned(std::string_view words) {
    return std::ranges::any_of(message_log().pinned, [words](const MessageLog::Line& line) {
      return line.text.find(words) != line.text.npos;
    });
  }

  void empty_the_folders() const {
    fs::create_directories(elsewhere());
    for (const fs::path& folder : {path().parent_path(), elsewhere()}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        // `elsewhere` is itself an entry of the first folder. It is spared there, as the next pass
        // still has to walk it, and is left standing but empty.
        if (entry.path() != elsewhere()) fs::remove_all(entry.path());
      }
    }
  }

  // Reads slot 1 from the disk and not from the running game, so it shows what was really written.
  // An unreadable record makes value() throw, which fails the test.
  double floor_in_file() const {
    return record_from_text(on_disk().at(slot_key(1)).text()).value().at(Field::floor).number();
  }

  /// Plays a floor, until its picture is due, and takes the stairs down.
  void play_a_floor(RunningGame& game) {
    // Waiting for this flag gives the game its chance to take the picture. Otherwise a test that
    // expects no picture could pass merely because the player left too soon.
    game.run_until([] { return flow().meta_pic_saved; });
    game.leave_by(Exit::stairs_down);
  }
};

// Two names times nine decoys give eighteen rounds, each with a start, a new character and one
// attempt to save.
TEST_F(Links, ASaveOrBackupThatLeadsToWhatIsNotASaveIsLeftAndNothingIsSaved) {
  store_characters(1);
  // Held in memory so that the rounds for the backup can put a whole save back after the folders
  // have been emptied.
  const std::string stored = rt::read_file(path()).value();
  close_game();
  for (const char* name : {save_file_name, backup_file_name}) {
    for (const Decoy& decoy : decoys) {
      empty_the_folders();
      // In these rounds the backup alone leads astray, beside a save that reads well. In the
      // others the link is all there is.
      if (name == backup_file_name) make_text(path(), stored);
      const fs::path target = link_to(decoy, name);
      // Taken ahead of the start, because reading the files at the start may already set something
      // aside.
      const Snapshot before = snapshot(target), save_before = snapshot(path());

      RunningGame& game = boot();
      EXPECT_TRUE(told(fmt::format("{} {}", name, decoy.told))) << name << ", " << decoy.what;
      EXPECT_TRUE(told("Nothing will be written there.")) << name << ", " << decoy.what;
      // Neither half has a loss to report: with the save linked there is no backup to show that
      // characters existed, and with the backup linked the save is whole.
      EXPECT_FALSE(told("missing")) << name << ", " << decoy.what;
      EXPECT_TRUE(every_line_fits()) << name << ", " << decoy.what;
      game.start("Bard");
      play_a_floor(game);
      EXPECT_TRUE(told(fmt::format("Not saved: {} is left as it is.", name)))
          << name << ", " << decoy.what;
      EXPECT_FALSE(told("cannot be read")) << name << ", " << decoy.what;
      EXPECT_TRUE(every_line_fits()) << name << ", " << decoy.what;

      EXPECT_TRUE(snapshot(target) == before) << name << ", " << decoy.what;
      EXPECT_TRUE(fs::is_symlink(path(name))) << name << ", " << decoy.what;
      if (name == backup_file_name) {
        // The refusal covers the pair: the save could be written, but not without its backup, so
        // it must stay as it was too.
        EXPECT_TRUE(snapshot(path()) == save_before) << decoy.what;
      }
      EXPECT_THAT(files_like("GAMESAVE_unreadable*"), ElementsAre()) << name << ", " << decoy.what;
      EXPECT_THAT(files_like("*.tmp"), ElementsAre()) << name << ", " << decoy.what;
      // A character whose save was refused must not get a picture either.
      EXPECT_THAT(files_like("sav_*.png"), ElementsAre()) << name << ", " << decoy.what;
      close_game();
    }
  }
}

// A new folder, whose backup leads to what is not a save, has lost nothing.
TEST_F(Links, ABackupLinkInANewFolderIsAllThatIsTold) {
  for (const Decoy& decoy : decoys) {
    empty_the_folders();
    link_to(decoy, backup_file_name);
    RunningGame& game = boot();
    EXPECT_TRUE(told(fmt::format("{} {}", backup_file_name, decoy.told))) << decoy.what;
    // No save and no characters in a backup is also how a first start looks, so a word about a
    // missing save would be a false alarm.
    EXPECT_FALSE(told("missing")) << decoy.what;
    EXPECT_FALSE(told("from the backup")) << decoy.what;
    game.start("Bard");
    play_a_floor(game);
    EXPECT_TRUE(told("Not saved: GAMESAVE_backup.dat is left as it is.")) << decoy.what;
    close_game();
  }
}

TEST_F(Links, ADamagedSaveBehindALinkIsKeptWithItsModeAndThenWrittenThrough) {
  store_characters(1);
  const std::string stored = rt::read_file(path()).value();
  close_game();
  fs::create_directories(elsewhere());
  const fs::path real = elsewhere() / save_file_name;
  make_text(real, stored.substr(0, stored.size() / 2));
  // Narrower than the usual mode of a new file, so the checks below can tell a mode that was
  // carried over from a default one.
  ASSERT_EQ(chmod(real.c_str(), 0600), 0);
  fs::remove(path());
  fs::create_symlink(real, path());

  // Choosing a character already saves, so this one line covers both setting the damaged file
  // aside and writing a new one.
  boot().choose("Bard");
  EXPECT_TRUE(told("could not be read") && told("Kept as GAMESAVE_unreadable.dat."));
  // The mask drops the file type and leaves the permission bits.
  EXPECT_EQ(snapshot(path("GAMESAVE_unreadable.dat")).mode & 07777, 0600);
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable.dat")), stored.substr(0, stored.size() / 2));
  EXPECT_TRUE(fs::is_symlink(path()));
  // A save that goes through a temporary file would end with that file's mode unless the old one
  // is carried over.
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
    // Two floors make a picture due twice, yet the link is told of once. Starting from floor 1,
    // two stairs down leave floor 3 in the file, so saving went on without the picture.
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
    // The child saves over and over until it is killed and never leaves its loop, so everything
    // after it runs in the parent alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) Save_Game(progress().PLAYERMAP);
    // A random wait of up to 20 milliseconds lets the kill fall at a different point of the save
    // each round. The loop stops at the first kill that leaves a temporary file.
    usleep(random.whole(20'000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Looked for beside the real file, since that is where a save through the link makes its
    // temporary file.
    left = !rt::find_files(elsewhere() / "GAMESAVE.dat.*.tmp").empty();
  }
  // Without this the test could pass with nothing to clear away.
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
  // Three bytes short is enough for the backup to count as damaged, while nearly all of it is
  // there to compare with the copy that is kept.
  const std::string torn = backup.substr(0, backup.size() - 3);
  make_text(path(backup_file_name), torn);

  RunningGame& game = boot();
  EXPECT_TRUE(told("The backup could not be read.") && told("GAMESAVE_unreadable.dat"));
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable.dat")), torn);

  game.start_slot(1);
  const std::string bitten = "MAP1 1234abcd\nnot what it was";
  // Damaged while the game runs, so the check made at the start cannot have seen it. The next save
  // has to look at the backup again before it writes over it.
  make_text(path(backup_file_name), bitten);
  game.leave_by(Exit::stairs_down);
  EXPECT_TRUE(told("The backup was damaged during play.") &&
              told("Kept as GAMESAVE_unreadable1.dat."));
  // The copy kept at the start still holds the plain name, so this one gets the number 1 and
  // neither is lost.
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable1.dat")), bitten);
  EXPECT_EQ(rt::load_map(path(backup_file_name)).status, rt::StoredMap::Status::loaded);
}

TEST_F(Links, ASaveThatFailsStaysInViewAndTakesNoPictureUntilOneSucceeds) {
  RunningGame& game = boot();
  game.start("Warrior");
  game.run_until([] { return flow().meta_pic_saved; });
  const Snapshot first_picture = snapshot(path("sav_1.png"));
  ASSERT_EQ(first_picture.type, fs::file_type::regular);

  // The limit holds for the transition alone. Loading the next floor and the later save run
  // without it.
  under_a_file_size_limit([] { floor_changer().Transition_Player(Exit::stairs_down); });
  game.finish_loading();

  EXPECT_TRUE(pinned("The game could not be saved."));
  EXPECT_TRUE(pinned("The system says: File too large."));
  EXPECT_TRUE(pinned("Raise the file size limit"));
  // The flag also turns true when no picture is written; only then can this wait end and the old
  // picture be compared.
  game.run_until([] { return flow().meta_pic_saved; });
  game.run_ticks(30 * 10);  // long after any message fades
  EXPECT_TRUE(pinned("could not be saved"));
  EXPECT_TRUE(snapshot(path("sav_1.png")) == first_picture);

  // A save that succeeds takes the pinned lines away, and from then on pictures are taken again.
  game.leave_by(Exit::stairs_down);
  EXPECT_THAT(message_log().pinned, testing::IsEmpty());
  game.run_until([] { return flow().meta_pic_saved; });
  EXPECT_FALSE(snapshot(path("sav_1.png")) == first_picture);
}

// As root the system lets every write through: an ordinary user is refused.
TEST_F(Links, AFolderThatMayNotBeWrittenInIsNamedInFull) {
  if (shut_to_others()) GTEST_SKIP() << *shut_to_others();
  RunningGame& game = boot();
  game.start("Warrior");
  game.run_until([] { return flow().meta_pic_saved; });
  const fs::path folder = path().parent_path();
  // Mode 0755: others may enter and read the folder, but only its owner may write in it.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  // For /tmp/a/b this looks at b, then a, then tmp, and stops at the root. Were one of them closed
  // to others, the child would be refused for that reason and not for the folder under test.
  for (fs::path above = folder; above != above.root_path(); above = above.parent_path()) {
    ASSERT_TRUE((fs::status(above).permissions() & fs::perms::others_exec) != fs::perms::none)
        << above << " is shut to others";
  }

  const std::optional<int> status = pinned_as_nobody(
      [](const std::vector<MessageLog::Line>& lines, const fs::path& folder) {
        // The five lines are the failure, the system's reason, the advice, the folder and when it
        // tries again. This needs a folder that fits on one line; the next test joins one that
        // does not.
        const bool named = lines.size() == 5 &&
                           lines[1].text == "The system says: Permission denied." &&
                           lines[3].text == folder.string();
        return named ? 0 : 1;
      },
      folder);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0) << "1: the pinned lines do not name the folder; 2: no user";
}

// As root the system lets every write through: an ordinary user is refused.
TEST_F(Links, ASaveThatALinkLeadsToAFolderThatMayNotBeWrittenInNamesThatFolder) {
  store_characters(1);
  close_game();
  const fs::path folder =
      elsewhere() / "a-folder-whose-name-runs-on-and-on" / "far-past-the-width-of-one-line";
  fs::create_directories(folder);
  fs::rename(path(), folder / save_file_name);
  fs::create_symlink(folder / save_file_name, path());
  // With the player's own folder writable, the only refusal left is that of the folder behind the
  // link, so that is the one to be named.
  ASSERT_EQ(chown(path().parent_path().c_str(), nobody, nobody), 0);  // the backup goes there
  for (fs::path above = folder; above != above.root_path(); above = above.parent_path()) {
    // Added to the modes that are there, so others can reach the folder and still cannot write in
    // it.
    fs::permissions(above, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  }
  RunningGame& game = boot();
  game.start_slot(1);

  const std::optional<int> status = pinned_as_nobody(
      [](const std::vector<MessageLog::Line>& lines, const fs::path& folder) {
        const auto at = std::ranges::find(lines, "Let the game write in its folder:",
                                          [](const MessageLog::Line& line) { return line.text; });
        if (at == lines.end()) return 3;
        std::string named;
        bool narrow = true;
        // Stops ahead of the last pinned line, which says when the game tries again. The lines
        // between are joined, so a path of 80 letters may come as 36, 36 and 8.
        for (auto line = at + 1; line + 1 < lines.end(); ++line) {
          named += line->text;
          narrow = narrow && line->text.size() <= 36;
        }
        return named == folder.string() ? narrow ? 0 : 4 : 1;
      },
      folder);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0)
      << "1: another folder is named; 2: no user; 3: no folder is named; 4: a line is too wide";
}

TEST_F(Links, ABackupThatLeadsToAnotherFoldersSaveLeavesThatSaveAlone) {
  store_characters(1);
  // Made between the two calls, so the other player's save holds one character and this player's
  // holds two. A write through the link would therefore show.
  const fs::path other = other_players_folder();
  store_characters(2);
  close_game();
  const Snapshot theirs = snapshot(other / save_file_name);
  fs::remove(path(backup_file_name));
  fs::create_symlink(other / save_file_name, path(backup_file_name));

  RunningGame& game = boot();
  EXPECT_EQ(times_told("GAMESAVE_backup.dat is a link to a file of another name."), 1);
  game.start_slot(2);
  for (int floor = 1; floor <= 2; ++floor) {  // told once a run, and then only that it is not saved
    // Emptied so that the counts below are of this floor's messages, without the one told at the
    // start.
    message_log().message_list.clear();
    play_a_floor(game);
    EXPECT_EQ(times_told("GAMESAVE_backup.dat is a link"), 0) << floor;
    EXPECT_TRUE(told("Not saved: GAMESAVE_backup.dat is left as it is.")) << floor;
  }
  EXPECT_TRUE(snapshot(other / save_file_name) == theirs);
  EXPECT_TRUE(fs::is_symlink(path(backup_file_name)));
}

/// Runs a copy of the game in `folder`, in a process of its own, until it is killed; gives it once
/// it has started.
pid_t play_beside(const fs::path& folder) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t copy = fork();
  if (copy == 0) {
    rt::RuntimeOptions options = rt::test::baked_options();
    options.storage = folder;
    const RunningGame game(options);
    const char started = 1;
    // Sent only after the constructor has returned, so the parent goes on when this copy is up and
    // holds its folder.
    if (write(ready[1], &started, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char started = 0;
  // The test for a failed fork comes first, so nothing waits for a byte that no child would send.
  const bool ran = copy > 0 && read(ready[0], &started, 1) == 1;
  close(ready[0]);
  close(ready[1]);
  return ran ? copy : -1;
}

// Two players' folders that share one save by a link: whichever copy starts first, the other
// never writes it.
TEST_F(Links, TwoCopiesThatWouldWriteOneSaveNeverBothDo) {
  store_characters(1);
  const fs::path other = other_players_folder();
  close_game();
  fs::remove(path());
  fs::create_symlink(other / save_file_name, path());

  // The other folder's copy first: this one is told and writes nothing there.
  const pid_t theirs = play_beside(other);
  ASSERT_GT(theirs, 0);
  // Taken once the other copy is up, so that whatever its start does to the file is not put down
  // to this one.
  const Snapshot before = snapshot(other / save_file_name);
  RunningGame& game = boot();
  EXPECT_TRUE(told("GAMESAVE.dat is a link into a folder that another copy holds."));
  game.start("Bard");
  play_a_floor(game);
  EXPECT_TRUE(told("Not saved"));
  EXPECT_TRUE(snapshot(other / save_file_name) == before);
  close_game();
  // Ends the other copy's hold on its folder, which the second half needs free.
  kill(theirs, SIGKILL);
  waitpid(theirs, nullptr, 0);

  // This one first: the other is refused at its start.
  boot().start_slot(1);
  const pid_t refused = fork();
  ASSERT_GE(refused, 0);
  if (refused == 0) {
    rt::RuntimeOptions options = rt::test::baked_options();
    options.storage = other;
    testing::internal::CaptureStderr();
    try {
      // The constructor has to throw. If it returns, the child exits with 1 and the parent reports
      // that the other copy started.
      const RunningGame copy(options);
    } catch (const rt::FatalError&) {
      _exit(0);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(refused, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy started";
  // The copy that came first must still be able to save through the link after the other was
  // refused.
  floor_changer().Transition_Player(Exit::stairs_down);
  EXPECT_EQ(rt::load_map(other / save_file_name).status, rt::StoredMap::Status::loaded);
  EXPECT_EQ(floor_in_file(), 2);
}

TEST_F(Links, TheItemListIsNeverWrittenThroughALink) {
  const fs::path list = path("Title Item Map.txt");
  fs::create_directories(elsewhere());
  make_text(elsewhere() / "Title Item Map.txt", "the player's");
  ASSERT_EQ(chmod((elsewhere() / "Title Item Map.txt").c_str(), 0600), 0);
  // One target exists and one does not: a write through the link would change the first or create
  // the second.
  for (const fs::path& target : {elsewhere() / "Title Item Map.txt", elsewhere() / "gone.txt"}) {
    // Removes the link itself and not what it leads to, so the player's text is still there to be
    // compared.
    fs::remove(list);
    fs::create_symlink(target, list);
    const Snapshot before = snapshot(target);
    RunningGame& game = boot();
    game.tap(rt::Key::enter);
    EXPECT_TRUE(snapshot(target) == before) << target;
    EXPECT_TRUE(fs::is_symlink(list)) << target;
    close_game();
  }
  fs::remove(list);
  // Shows that this key does write the list where no link stands; otherwise the loop above would
  // prove nothing.
  boot().tap(rt::Key::enter);
  EXPECT_GT(fs::file_size(list), 0) << "written where no link stands";
}

// Run by the superuser, the game leaves the player's files theirs.
TEST_F(Links, AGameRunByTheSuperuserLeavesThePlayersFilesTheirs) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give files away";
  constexpr uid_t player = nobody;
  store_characters(1);
  boot().start_slot(1);
  Save_Game(progress().PLAYERMAP);  // a backup too
  close_game();
  for (const auto& entry : fs::directory_iterator(path().parent_path())) {
    // lchown changes the entry itself, even where that is a link.
    ASSERT_EQ(lchown(entry.path().c_str(), player, player), 0);
  }
  ASSERT_EQ(chown(path().parent_path().c_str(), player, player), 0);

  RunningGame& game = boot();
  game.start_slot(1);
  play_a_floor(game);
  for (const auto& entry : fs::directory_iterator(path().parent_path())) {
    struct stat owned {};
    ASSERT_EQ(lstat(entry.path().c_str(), &owned), 0);
    // Files that root creates belong to root unless they are given away, so this covers both the
    // files written anew and the new picture.
    EXPECT_EQ(owned.st_uid, player) << entry.path().filename();
    EXPECT_EQ(owned.st_gid, player) << entry.path().filename();
  }
  EXPECT_TRUE(fs::exists(path("sav_1.png")));
}

}  // namespace
}  // namespace mv
