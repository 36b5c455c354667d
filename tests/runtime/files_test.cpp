#include "runtime/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>

#include "decoys.h"
#include "faults.h"
#include "folders.h"
#include "runtime/folder_lock.h"
#include "runtime/image.h"
#include "runtime/runtime.h"
#include "runtime/save_set.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using test::make_device;
using test::make_text;
using test::snapshot;
using test::Snapshot;
using testing::ElementsAre;

/// Whether the file system of the folder can make two names change places.
bool can_exchange(const fs::path& folder) {
  make_text(folder / "one", "1");
  make_text(folder / "other", "2");
  const bool exchanged = renameat2(AT_FDCWD, (folder / "one").c_str(), AT_FDCWD,
                                   (folder / "other").c_str(), RENAME_EXCHANGE) == 0;
  fs::remove(folder / "one");
  fs::remove(folder / "other");
  return exchanged;
}

/// The text at `address` in the process, up to its end or `most` characters.
std::string text_at(pid_t process, std::uint64_t address, std::size_t most = 256) {
  const int memory = open(fmt::format("/proc/{}/mem", process).c_str(), O_RDONLY | O_CLOEXEC);
  std::string text(most, '\0');
  const ssize_t got =
      memory >= 0 ? pread(memory, text.data(), text.size(), static_cast<off_t>(address)) : -1;
  if (memory >= 0) close(memory);
  text.resize(std::max<ssize_t>(got, 0));
  return text.substr(0, text.find('\0'));
}

/// A process traced from here, stepped from one system call to the next: one that this process
/// started, or one that it took on. Ended, where it still lives, when it goes.
class Stepped {
 public:
  /// Starts `run` in a process of its own, stopped before it begins.
  static std::optional<Stepped> start(const std::function<int()>& run) {
    const pid_t process = fork();
    if (process < 0) return std::nullopt;
    if (process == 0) {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(111);
      raise(SIGSTOP);
      _exit(run());
    }
    Stepped stepped(process);
    int status = 0;
    if (waitpid(process, &status, 0) != process || !WIFSTOPPED(status) ||
        ptrace(PTRACE_SETOPTIONS, process, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) !=
            0) {
      return std::nullopt;
    }
    return stepped;
  }
  /// Takes on a process of this one's line, and stops it where it is.
  static std::optional<Stepped> take_on(pid_t process) {
    Stepped stepped(process);
    int status = 0;
    if (ptrace(PTRACE_SEIZE, process, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0 ||
        ptrace(PTRACE_INTERRUPT, process, nullptr, nullptr) != 0 ||
        waitpid(process, &status, 0) != process || !WIFSTOPPED(status)) {
      return std::nullopt;
    }
    return stepped;
  }
  Stepped(Stepped&& other) noexcept : process_(std::exchange(other.process_, -1)) {}
  Stepped(const Stepped&) = delete;
  Stepped& operator=(const Stepped&) = delete;
  ~Stepped() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  /// Lets it go on until it is at the start of a call that `held` holds it at, given the call and
  /// the process. False where it ended first.
  bool run_until(const std::function<bool(const __ptrace_syscall_info&, pid_t)>& held) {
    int passed_on = 0, status = 0;
    for (;;) {
      if (ptrace(PTRACE_SYSCALL, process_, nullptr, passed_on) != 0 ||
          waitpid(process_, &status, 0) != process_) {
        return false;
      }
      passed_on = 0;
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        ended_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        process_ = -1;
        return false;
      }
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
        if (status >> 16 == 0) passed_on = WSTOPSIG(status);  // a signal, not a stop of ours
        continue;
      }
      __ptrace_syscall_info call{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, process_, sizeof call, &call) > 0 &&
          call.op == PTRACE_SYSCALL_INFO_ENTRY && held(call, process_)) {
        return true;
      }
    }
  }
  /// Lets it go on to its end: how it ended.
  std::optional<int> finish() {
    run_until([](const auto&, pid_t) { return false; });
    return ended_;
  }

 private:
  explicit Stepped(pid_t process) : process_(process) {}
  pid_t process_;
  std::optional<int> ended_;
};

/// The system calls that a process can be held at.
enum class Held { renames, opens };

/// Where in the system call's arguments the name that it gives a file, or opens, is; none where it
/// is no call of that kind.
std::optional<int> name_argument(Held at, std::uint64_t call) {
  switch (at) {
    case Held::renames:
#ifdef SYS_renameat
      if (call == SYS_renameat) return 3;
#endif
      if (call == SYS_renameat2) return 3;
      break;
    case Held::opens:
#ifdef SYS_open
      if (call == SYS_open) return 0;
#endif
      if (call == SYS_openat) return 1;
      break;
  }
  return std::nullopt;
}

/// Runs `write` in a process of its own that stops at every system call, and calls `meanwhile`
/// while it waits at the start of each rename that gives a file the name `name` (or each open of
/// it), with how many there have been so far: what `meanwhile` does happens after all that the
/// writer did before, and before the call.
/// Gives how the writer ended, or none where the system lets no process be traced.
std::optional<int> hold_at(Held at, const std::function<int()>& write, const std::string& name,
                           const std::function<void(int call)>& meanwhile) {
  std::optional<Stepped> writer = Stepped::start(write);
  if (!writer) return std::nullopt;
  int held = 0;
  while (writer->run_until([&](const __ptrace_syscall_info& call, pid_t process) {
    const std::optional<int> argument = name_argument(at, call.entry.nr);
    return argument && text_at(process, call.entry.args[*argument]) == name;
  })) {
    meanwhile(++held);
  }
  return writer->finish();
}

/// A process of its own that takes something, such as a lock, and holds it until ended. `take` is
/// run there and calls `taken` with whether it took it, which never returns: what `take` made is
/// held for as long as the process lives.
class HeldElsewhere {
 public:
  explicit HeldElsewhere(const std::function<void(const std::function<void(bool)>& taken)>& take) {
    int ready[2];
    if (pipe(ready) != 0) return;
    process_ = fork();
    if (process_ == 0) {
      take([&ready](bool took) {
        const char told = took ? 1 : 0;
        if (write(ready[1], &told, 1) != 1) _exit(1);
        pause();
        _exit(0);
      });
      _exit(1);
    }
    char told = 0;
    taken_ = process_ > 0 && read(ready[0], &told, 1) == 1 && told == 1;
    close(ready[0]);
    close(ready[1]);
  }
  HeldElsewhere(const HeldElsewhere&) = delete;
  HeldElsewhere& operator=(const HeldElsewhere&) = delete;
  ~HeldElsewhere() { end(); }

  bool taken() const { return taken_; }
  pid_t process() const { return process_; }
  /// Ends the process, which lets go of what it held.
  void end() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = -1;
  }

 private:
  pid_t process_ = -1;
  bool taken_ = false;
};

class FilesTest : public testing::Test {
 protected:
  /// Every temporary file below the folder.
  std::vector<std::string> temporary_files() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
    }
    return found;
  }

  /// The files of the game's save set, as it names them.
  static std::vector<SaveSet::File> save_files() {
    const FileKind picture = png_file_kind(64, 64);
    return {{"GAMESAVE.dat", map_file_kind},
            {"GAMESAVE_backup.dat", map_file_kind},
            {"sav_1.png", picture},
            {"sav_2.png", picture}};
  }

  /// Starts afresh in `here`, which fixes the save set as it now lies there.
  void play_in(const fs::path& here) {
    runtime.reset();
    set.reset();
    set.emplace(here, "GAMESAVE.lock", save_files());
    runtime.emplace(RuntimeOptions{.storage = here});
  }
  void restart() { play_in(folder.path()); }

  /// What a clean-up at start takes of the save and its backup: here, and beside where they lead.
  std::vector<std::string> delete_unfinished_saves() {
    std::vector<std::string> deleted = delete_unfinished_writes("GAMESAVE.dat");
    for (std::string& also : delete_unfinished_writes("GAMESAVE_backup.dat")) {
      deleted.push_back(std::move(also));
    }
    for (std::string& also : set->delete_unfinished_writes()) deleted.push_back(std::move(also));
    return deleted;
  }

  test::TemporaryFolder folder;
  std::optional<SaveSet> set{std::in_place, folder.path(), "GAMESAVE.lock", save_files()};
  std::optional<Runtime> runtime{std::in_place, RuntimeOptions{.storage = folder.path()}};
};

/// Numbers of processes that cannot live, for temporary files whose writers are gone.
constexpr const char* gone = "99999977";
constexpr const char* gone_too = "99994242";

TEST_F(FilesTest, NamesAreTakenFromTheStorageFolderAndReadsAreBounded) {
  ASSERT_TRUE(write_file("b.dat", "four") && write_file("a.dat", "") && write_file("c.txt", "x"));
  std::filesystem::create_directory(folder.path() / "folder.dat");
  EXPECT_EQ(read_file(folder.path() / "b.dat", 4), "four");
  EXPECT_EQ(read_file("b.dat", 3), std::nullopt);
  EXPECT_EQ(read_file("a.dat"), "");
  EXPECT_EQ(read_file("folder.dat"), std::nullopt);
  EXPECT_EQ(read_file("/dev/zero"), std::nullopt);
  EXPECT_THAT(find_files("*.dat"), ElementsAre("a.dat", "b.dat"));
  EXPECT_THAT(find_files("nowhere/*"), ElementsAre());

  // A file under the new name is never replaced.
  EXPECT_EQ(rename_file("b.dat", "a.dat").error, std::errc::file_exists);
  EXPECT_TRUE(rename_file("b.dat", "d.dat"));
  EXPECT_FALSE(rename_file("b.dat", "e.dat"));
  EXPECT_EQ(read_file("d.dat"), "four");
  EXPECT_EQ(read_file("a.dat"), "");
}

TEST_F(FilesTest, AWriteThatFailsHalfWaySaysSoAndKeepsTheOldFile) {
  ASSERT_TRUE(write_file("save", "old"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearly_full{.rlim_cur = 10, .rlim_max = usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearly_full);
  const FileWrite written = write_file("save", std::string(100, 'x'));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(write_file("nowhere/save", "new"));
  EXPECT_EQ(read_file("save"), "old");
  EXPECT_THAT(find_files("save*"), ElementsAre("save"));
}

TEST_F(FilesTest, AMapComesBackExactlyAndAnyDamageIsToldFromAbsence) {
  const Map map{{1, 0.1}, {"1", "two\nlines"}, {-2.5, -1e300}};
  EXPECT_EQ(load_map("save").status, StoredMap::Status::missing);
  ASSERT_TRUE(save_map(map, "save"));
  EXPECT_EQ(load_map("save").status, StoredMap::Status::loaded);
  EXPECT_EQ(load_map("save").map, map);

  const std::string bytes = encode_map_file(map);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string flipped = bytes;
    flipped[at] ^= 1;
    EXPECT_FALSE(decode_map_file(flipped) || decode_map_file(bytes.substr(0, at))) << at;
  }
  ASSERT_TRUE(write_file("save", ""));
  EXPECT_EQ(load_map("save").status, StoredMap::Status::unreadable);
}

TEST_F(FilesTest, APictureComesBackExactlyUnlessDamagedOrTooLarge) {
  Image picture(3, 2, {10, 20, 30, 255});
  picture(2, 1) = {200, 100, 50, 7};
  ASSERT_TRUE(save_png(picture, "slot.png"));
  EXPECT_EQ(load_png("slot.png", 3), picture);
  EXPECT_EQ(load_png("slot.png", 2), std::nullopt);

  const std::string bytes = *read_file("slot.png");
  EXPECT_EQ(decode_png(bytes.substr(0, bytes.size() / 2)), std::nullopt);
  EXPECT_EQ(decode_png(""), std::nullopt);
  EXPECT_FALSE(save_png({}, "empty.png"));
}

TEST_F(FilesTest, ALinkIsWrittenThroughOnlyToTheGamesOwnFileOfItsName) {
  const Image picture(64, 64, {10, 20, 30, 255});
  const std::string png = encode_png(picture).value();
  const std::string other_png = encode_png(Image(32, 64)).value();
  const std::string map = encode_map_file({{"GS1", "x"}});
  const struct {
    const char* target;
    const char* name;  // of the link, and of what it names
    std::function<void(const fs::path&)> make;
    const char* in_the_way;  // none: written
  } cases[] = {
      {"a text file", "sav_1.png", [](auto& at) { make_text(at, "the player's notes"); },
       "a link to a file of another kind"},
      {"an empty file", "sav_1.png", [](auto& at) { make_text(at, ""); },
       "a link to an empty file"},
      {"a named pipe", "sav_1.png", [](auto& at) { mkfifo(at.c_str(), 0644); },
       "a link to a named pipe"},
      {"a device", "sav_1.png", make_device, "a link to a device"},
      {"a folder", "sav_1.png", [](auto& at) { fs::create_directory(at); }, "a link to a folder"},
      {"a loop", "sav_1.png", [](auto& at) { fs::create_symlink(at.filename(), at); },
       "a loop of links"},
      {"a link to a pipe", "sav_1.png",
       [](auto& at) {
         mkfifo((at.string() + ".pipe").c_str(), 0644);
         fs::create_symlink(at.filename().string() + ".pipe", at);
       },
       "a link to a named pipe"},
      {"nothing", "sav_1.png", [](auto&) {}, "a link to nothing"},
      {"a map file where a picture goes", "sav_1.png", [&](auto& at) { make_text(at, map); },
       "a link to a file of another kind"},
      {"a picture of another size", "sav_1.png", [&](auto& at) { make_text(at, other_png); },
       "a link to a file of another kind"},
      {"a picture of that size under another name", "sav_1.png",
       [&](auto& at) {
         make_text(at.parent_path() / "portrait.png", png);
         fs::create_symlink("portrait.png", at);
       },
       "a link to a file of another name"},
      {"a picture of that size", "sav_1.png", [&](auto& at) { make_text(at, png); }, nullptr},
      {"a map file damaged further in", "GAMESAVE_backup.dat",
       [](auto& at) { make_text(at, "MAP1 0000abcd\nM3,torn"); }, nullptr},
      {"a map file cut short in its heading", "GAMESAVE_backup.dat",
       [](auto& at) { make_text(at, "MAP1 0000"); }, "a link to a file of another kind"},
      {"a level map that opens as a map file would", "GAMESAVE_backup.dat",
       [](auto& at) { make_text(at, "MAP1 level 3\n##..##\n"); },
       "a link to a file of another kind"},
      {"an empty map file", "GAMESAVE_backup.dat", [](auto& at) { make_text(at, ""); },
       "a link to an empty file"},
      {"any file, for one outside the save set", "World 1.dat",
       [](auto& at) { make_text(at, "notes"); }, "a link"},
  };
  int number = 0;
  for (const auto& fit : cases) {
    // Each a folder of its own, beside a save that its link leads to.
    const fs::path here = folder.path() / std::to_string(++number);
    const fs::path decoys = folder.path() / "decoys" / std::to_string(number);
    fs::create_directories(decoys);
    fs::create_directory(here);
    make_text(decoys / "GAMESAVE.dat", map);
    fs::create_symlink(decoys / "GAMESAVE.dat", here / "GAMESAVE.dat");
    const fs::path target = decoys / fit.name;
    fit.make(target);
    fs::create_symlink(target, here / fit.name);
    play_in(here);
    const Snapshot before = snapshot(target);
    const auto were_there = std::distance(fs::directory_iterator(decoys), fs::directory_iterator());
    const std::string contents = fs::path(fit.name).extension() == ".png" ? png : map;

    EXPECT_EQ(check_write(fit.name).in_the_way, fit.in_the_way ? fit.in_the_way : "") << fit.target;
    const FileWrite written = write_file(fit.name, contents);
    EXPECT_TRUE(written.through_link) << fit.target;
    EXPECT_TRUE(fs::is_symlink(here / fit.name)) << fit.target;
    if (fit.in_the_way) {
      EXPECT_EQ(written.status, FileWrite::Status::unfit) << fit.target;
      EXPECT_EQ(written.in_the_way, fit.in_the_way) << fit.target;
      EXPECT_TRUE(snapshot(target) == before) << fit.target;
      EXPECT_EQ(std::distance(fs::directory_iterator(decoys), fs::directory_iterator()), were_there)
          << fit.target;
    } else {
      EXPECT_TRUE(written) << fit.target;
      EXPECT_EQ(written.place, target) << fit.target;
      EXPECT_EQ(read_file(target), contents) << fit.target;
    }
    EXPECT_THAT(temporary_files(), ElementsAre()) << fit.target;
  }

  // What is no plain file under the name itself is left too.
  play_in(folder.path() / "1");
  mkfifo((folder.path() / "1" / "sav_2.png").c_str(), 0644);
  const FileWrite over_a_pipe = save_png(picture, "sav_2.png");
  EXPECT_EQ(over_a_pipe.in_the_way, "a named pipe");
  EXPECT_FALSE(over_a_pipe.through_link);
  EXPECT_EQ(fs::symlink_status(folder.path() / "1" / "sav_2.png").type(), fs::file_type::fifo);
  // Nor does any other picture that the program writes follow a link.
  make_text(folder.path() / "decoys" / "1" / "shot.png", png);
  fs::create_symlink(folder.path() / "decoys" / "1" / "shot.png", folder.path() / "1" / "shot.png");
  EXPECT_EQ(save_png(picture, "shot.png").in_the_way, "a link");
}

TEST_F(FilesTest, ALinkRefusedAtStartStaysRefusedUntilTheSetEnds) {
  const std::string map = encode_map_file({{"GS1", "x"}});
  fs::create_directory(folder.path() / "elsewhere");
  const fs::path target = folder.path() / "elsewhere" / "GAMESAVE.dat";
  make_text(target, "the player's");
  fs::create_symlink(target, folder.path() / "GAMESAVE.dat");
  restart();
  EXPECT_EQ(write_file("GAMESAVE.dat", map).in_the_way, "a link to a file of another kind");
  make_text(target, map);
  EXPECT_EQ(write_file("GAMESAVE.dat", "MAP1 new").in_the_way, "a link to a file of another kind");
  EXPECT_EQ(read_file(target), map);

  restart();
  EXPECT_TRUE(write_file("GAMESAVE.dat", encode_map_file({})));
  EXPECT_EQ(read_file(target), encode_map_file({}));
  // Without a save set, no link is followed at all.
  set.reset();
  EXPECT_EQ(check_write("GAMESAVE.dat").in_the_way, "a link");
}

// The folder that the save's link leads into is held as the game's own is: by one copy at a time.
TEST_F(FilesTest, ALinkIsWrittenThroughOnlyIntoAFolderThatTheGameHolds) {
  const std::string map = encode_map_file({{"GS1", "x"}});
  for (const char* other : {"held", "free"}) {
    fs::create_directory(folder.path() / other);
    make_text(folder.path() / other / "GAMESAVE.dat", map);
  }
  fs::create_directory(folder.path() / "2");
  fs::create_symlink("held/GAMESAVE.dat", folder.path() / "GAMESAVE.dat");
  fs::create_symlink("../free/GAMESAVE.dat", folder.path() / "2" / "GAMESAVE.dat");
  fs::create_symlink("free", folder.path() / "free by another name");

  // Another copy of the game, in a process of its own, plays in one of them.
  HeldElsewhere other([this](const auto& taken) {
    const FolderLock lock(folder.path() / "held", "GAMESAVE.lock");
    taken(lock.state() == FolderLock::State::held);
  });
  ASSERT_TRUE(other.taken());
  restart();
  const FileWrite refused = write_file("GAMESAVE.dat", "MAP1 new");
  EXPECT_EQ(refused.in_the_way, "a link into a folder that another copy holds");
  EXPECT_EQ(refused.place, folder.path() / "held" / "GAMESAVE.dat");
  EXPECT_EQ(read_file("held/GAMESAVE.dat"), map);
  other.end();
  EXPECT_FALSE(write_file("GAMESAVE.dat", "MAP1 new")) << "that run";

  // From the start, the folder is this copy's, by whatever name, until its set ends.
  play_in(folder.path() / "2");
  EXPECT_EQ(FolderLock(folder.path() / "free by another name", "GAMESAVE.lock").state(),
            FolderLock::State::held_elsewhere);
  ASSERT_TRUE(write_file("GAMESAVE.dat", map));
  set.reset();
  EXPECT_EQ(FolderLock(folder.path() / "free", "GAMESAVE.lock").state(), FolderLock::State::held);
}

// Where each file of the set lies is fixed at start: a link re-pointed meanwhile, or one to a
// folder on its way, is left, and what it now leads to untouched.
TEST_F(FilesTest, ALinkThatLeadsElsewhereThanAtStartIsLeft) {
  const std::string ours = encode_map_file({{"GS1", "ours"}}),
                    theirs = encode_map_file({{"GS1", "theirs"}});
  for (const char* other : {"synced", "other"}) {
    fs::create_directories(folder.path() / "decoys" / other);
    make_text(folder.path() / "decoys" / other / "GAMESAVE.dat",
              other == std::string("synced") ? ours : theirs);
  }
  fs::create_symlink("decoys/synced", folder.path() / "by a link");
  const fs::path link = folder.path() / "GAMESAVE.dat";
  for (const bool folder_link : {false, true}) {
    SCOPED_TRACE(folder_link ? "a folder on its way re-pointed" : "the link re-pointed");
    fs::remove(link);
    fs::create_symlink(folder_link ? "by a link/GAMESAVE.dat" : "decoys/synced/GAMESAVE.dat", link);
    restart();
    ASSERT_TRUE(write_file("GAMESAVE.dat", ours));
    if (folder_link) {
      fs::remove(folder.path() / "by a link");
      fs::create_symlink("decoys/other", folder.path() / "by a link");
    } else {
      fs::remove(link);
      fs::create_symlink("decoys/other/GAMESAVE.dat", link);
    }
    const FileWrite left = write_file("GAMESAVE.dat", encode_map_file({{"GS1", "lost"}}));
    EXPECT_EQ(left.in_the_way, "a link that leads elsewhere than at start");
    EXPECT_EQ(read_file(folder.path() / "decoys" / "other" / "GAMESAVE.dat"), theirs);
    EXPECT_EQ(read_file(folder.path() / "decoys" / "synced" / "GAMESAVE.dat"), ours);
    // Nor is it read: the set's own file is what the game knows.
    EXPECT_EQ(check_write("GAMESAVE.dat").in_the_way, "a link that leads elsewhere than at start");
    if (folder_link) {
      fs::remove(folder.path() / "by a link");
      fs::create_symlink("decoys/synced", folder.path() / "by a link");
    }
  }
  // A link made where a plain file lay at start is left the same way.
  fs::remove(link);
  make_text(link, ours);
  restart();
  fs::remove(link);
  fs::create_symlink("decoys/other/GAMESAVE.dat", link);
  EXPECT_EQ(write_file("GAMESAVE.dat", ours).in_the_way,
            "a link that leads elsewhere than at start");
  EXPECT_EQ(read_file(folder.path() / "decoys" / "other" / "GAMESAVE.dat"), theirs);

  // A file that takes the place of a link is the player's, and is not called a link.
  fs::remove(link);
  fs::create_symlink("decoys/synced/GAMESAVE.dat", link);
  restart();
  fs::remove(link);
  make_text(link, theirs);
  EXPECT_EQ(write_file("GAMESAVE.dat", ours).in_the_way, "no longer the link that it was at start");
  EXPECT_EQ(read_file(link), theirs);
  EXPECT_EQ(read_file(folder.path() / "decoys" / "synced" / "GAMESAVE.dat"), ours);
}

// Every link of the set ends beside the real save: a backup or a picture that leads into another
// folder, even to a file of its name and kind there, is left, and so is any beside a save that
// lies in the folder itself.
TEST_F(FilesTest, ABackupOrPictureLinkedAnywhereButBesideTheSaveIsLeft) {
  const std::string map = encode_map_file({{"GS1", "x"}});
  const std::string png = encode_png(Image(64, 64)).value();
  for (const char* other : {"synced", "other"}) {
    const fs::path there = folder.path() / "decoys" / other;
    fs::create_directories(there);
    for (const char* save : {"GAMESAVE.dat", "GAMESAVE_backup.dat"}) make_text(there / save, map);
    make_text(there / "sav_1.png", png);
  }
  for (const bool save_linked : {true, false}) {
    SCOPED_TRACE(save_linked ? "the save through a link" : "the save in the folder itself");
    const fs::path here = folder.path() / (save_linked ? "1" : "2");
    fs::create_directory(here);
    if (save_linked) {
      fs::create_symlink("../decoys/synced/GAMESAVE.dat", here / "GAMESAVE.dat");
    } else {
      make_text(here / "GAMESAVE.dat", map);
    }
    fs::create_symlink("../decoys/other/GAMESAVE_backup.dat", here / "GAMESAVE_backup.dat");
    fs::create_symlink("../decoys/other/sav_1.png", here / "sav_1.png");
    play_in(here);
    for (const char* name : {"GAMESAVE_backup.dat", "sav_1.png"}) {
      const FileWrite left = write_file(name, name == std::string("sav_1.png") ? png : map);
      EXPECT_EQ(left.in_the_way, "a link into another folder than the save's") << name;
    }
    EXPECT_EQ(snapshot(folder.path() / "decoys" / "other" / "sav_1.png").bytes, png);
    EXPECT_TRUE(write_file("GAMESAVE.dat", map));
  }
  // Beside the linked save, both are written through.
  fs::remove(folder.path() / "1" / "GAMESAVE_backup.dat");
  fs::create_symlink("../decoys/synced/GAMESAVE_backup.dat",
                     folder.path() / "1" / "GAMESAVE_backup.dat");
  play_in(folder.path() / "1");
  EXPECT_EQ(write_file("GAMESAVE_backup.dat", encode_map_file({})).place,
            folder.path() / "1" / "../decoys/synced/GAMESAVE_backup.dat");
  EXPECT_EQ(read_file(folder.path() / "decoys" / "synced" / "GAMESAVE_backup.dat"),
            encode_map_file({}));
  // So is a backup beside where the save's link leads to nothing: the save is gone from there, and
  // the backup is what is left of it.
  fs::remove(folder.path() / "decoys" / "synced" / "GAMESAVE.dat");
  play_in(folder.path() / "1");
  EXPECT_EQ(check_write("GAMESAVE.dat").in_the_way, "a link to nothing");
  EXPECT_EQ(read_file_or_reason("GAMESAVE_backup.dat").bytes, encode_map_file({}));
  EXPECT_TRUE(write_file("GAMESAVE_backup.dat", map));
}

// A file moved into the place of the one looked at, while its replacement is written, is the
// player's: it stays, and the write fails.
TEST_F(FilesTest, AFileMovedInWhileAWriteIsUnderWayIsNeverLost) {
  fs::create_directory(folder.path() / "elsewhere");
  const fs::path target = folder.path() / "elsewhere" / "GAMESAVE.dat";
  const std::string save = encode_map_file({{"GS1", std::string(std::size_t{8} << 20, 'x')}});
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "through a link" : "in the folder itself");
    const fs::path place = linked ? target : folder.path() / "GAMESAVE.dat";
    fs::remove(folder.path() / "GAMESAVE.dat");
    if (linked) fs::create_symlink(target, folder.path() / "GAMESAVE.dat");
    make_text(place, encode_map_file({}));
    make_text(place.parent_path() / "mine", "the player's");
    restart();

    // Moves the player's file into the place as soon as the write has begun.
    const pid_t mover = fork();
    ASSERT_GE(mover, 0);
    if (mover == 0) {
      for (;;) {
        for (const auto& entry : fs::directory_iterator(place.parent_path())) {
          if (entry.path().extension() != ".tmp") continue;
          _exit(rename((place.parent_path() / "mine").c_str(), place.c_str()) == 0 ? 0 : 1);
        }
      }
    }
    const FileWrite written = write_file("GAMESAVE.dat", save);
    int status = 0;
    waitpid(mover, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(place), "the player's");
    EXPECT_THAT(temporary_files(), ElementsAre());
  }
}

// A link is followed only into a folder that the game can lock as a folder: in one that may not be
// listed, the lock file alone would let a second copy that finds it deleted play beside the first.
TEST(SaveSet, FollowsNoLinkIntoAFolderThatMayNotBeListed) {
  const test::TemporaryFolder folder(test::Reach::others);
  if (folder.shut_to_others()) GTEST_SKIP() << *folder.shut_to_others();
  const fs::path here = folder.path() / "here", shut = folder.path() / "shut";
  fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
  for (const fs::path& made : {here, shut}) {
    fs::create_directory(made);
    fs::permissions(made, fs::perms::all);
  }
  const std::string map = encode_map_file({{"GS1", "theirs"}});
  make_text(shut / "GAMESAVE.dat", map);
  fs::permissions(shut / "GAMESAVE.dat", fs::perms::all);
  fs::create_symlink("../shut/GAMESAVE.dat", here / "GAMESAVE.dat");
  test::shut_from_listing(shut);
  EXPECT_TRUE(test::as_ordinary_user([&here] {
    if (chdir(here.c_str()) != 0) return false;
    const SaveSet set(".", "GAMESAVE.lock", {{"GAMESAVE.dat", map_file_kind}});
    return write_file("GAMESAVE.dat", encode_map_file({})).in_the_way ==
           "a link into a folder that cannot be locked";
  }));
  fs::permissions(shut, fs::perms::owner_all);
  EXPECT_EQ(read_file(shut / "GAMESAVE.dat"), map);
}

// What the system reports only at a close, or a mode, lock or owner it will not give, fails the
// write before anything is in place; a close that fails once the file is in place loses nothing.
TEST_F(FilesTest, AWriteFailsWholeWhereTheSystemRefusesAStepAndNotAfter) {
  const std::string old = encode_map_file({{"GS1", "old"}}), fresh = encode_map_file({});
  const fs::path backup = folder.path() / "GAMESAVE_backup.dat";
  const bool root = geteuid() == 0;
  const struct {
    const char* refused;
    test::Call call;
    bool after_rename;
    bool fails;
  } cases[] = {
      {"a close after the file is in place", test::Call::close, true, false},
      {"a close before", test::Call::close, false, true},
      {"the mode", test::Call::fchmod, false, true},
      {"the lock on the temporary file", test::Call::flock, false, true},
      // Only the superuser can always give the file its owner back: an ordinary user's copy is
      // theirs, as one they made would be.
      {"the owner", test::Call::fchown, false, root},
  };
  for (const auto& refusal : cases) {
    SCOPED_TRACE(refusal.refused);
    make_text(backup, old);
    if (root) {
      ASSERT_EQ(chown(backup.c_str(), 65534, 65534), 0);
    }
    FileWrite written;
    {
      const test::Failing failing(refusal.call, ENOLCK, refusal.after_rename);
      written = write_file("GAMESAVE_backup.dat", fresh);
      EXPECT_GT(failing.failed(), 0);
    }
    EXPECT_EQ(static_cast<bool>(written), !refusal.fails);
    EXPECT_EQ(read_file(backup), refusal.fails ? old : fresh);
    EXPECT_THAT(temporary_files(), ElementsAre());
  }
}

// A save replaces only the file that it read: one renamed into its place since, as a program that
// brings the file from elsewhere delivers it, or one written to where it lies, stays as it is.
TEST_F(FilesTest, ASaveReplacesOnlyTheFileThatItRead) {
  fs::create_directory(folder.path() / "elsewhere");
  const std::string read_one = encode_map_file({{"GS1", "read"}}),
                    newer = encode_map_file({{"GS2", "brought in"}}),
                    mine = encode_map_file({{"GS1", "mine"}});
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "through a link" : "in the folder itself");
    const fs::path place =
        linked ? folder.path() / "elsewhere" / "GAMESAVE.dat" : folder.path() / "GAMESAVE.dat";
    fs::remove(folder.path() / "GAMESAVE.dat");
    make_text(place, read_one);
    if (linked) fs::create_symlink(place, folder.path() / "GAMESAVE.dat");
    restart();
    const struct {
      const char* change;
      std::function<void()> make;
    } changes[] = {
        {"another renamed in",
         [&] {
           make_text(place.string() + ".new", newer);
           fs::rename(place.string() + ".new", place);
         }},
        {"written where it lies", [&] { std::ofstream(place, std::ios::app) << "more"; }},
        {"made where none was", [&] { make_text(place, newer); }},
    };
    for (const auto& [change, make] : changes) {
      SCOPED_TRACE(change);
      if (change == std::string("made where none was")) fs::remove(place);
      const FileRead read = read_file_or_reason("GAMESAVE.dat");
      make();
      const Snapshot after = snapshot(place);
      EXPECT_EQ(replace_read_file("GAMESAVE.dat", mine, read.version).status,
                FileWrite::Status::changed);
      EXPECT_TRUE(snapshot(place) == after);
      EXPECT_THAT(temporary_files(), ElementsAre());
    }
    const FileRead read = read_file_or_reason("GAMESAVE.dat");
    EXPECT_TRUE(replace_read_file("GAMESAVE.dat", mine, read.version));
    EXPECT_EQ(read_file(place), mine);
  }
}

/// Writes a new save, for a writer in a process of its own: how it ended, as its exit status.
int write_new_save() {
  return static_cast<int>(write_file("GAMESAVE.dat", encode_map_file({{"GS1", "new"}})).status);
}

constexpr int changed = static_cast<int>(FileWrite::Status::changed);

// The writer's last look at the file it replaces comes before the rename that puts the new one
// in its place: a file that the player moves into the place between the two is theirs, and stays.
TEST_F(FilesTest, AFileMovedInJustBeforeTheNewOneTakesItsPlaceIsNeverLost) {
  if (!can_exchange(folder.path())) GTEST_SKIP() << "this file system cannot exchange two files";
  fs::create_directory(folder.path() / "elsewhere");
  const fs::path target = folder.path() / "elsewhere" / "GAMESAVE.dat";
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "through a link" : "in the folder itself");
    const fs::path place = linked ? target : folder.path() / "GAMESAVE.dat";
    fs::remove(folder.path() / "GAMESAVE.dat");
    if (linked) fs::create_symlink(target, folder.path() / "GAMESAVE.dat");
    make_text(place, encode_map_file({}));
    make_text(place.parent_path() / "mine", "the player's");
    restart();

    bool moved = false;
    const std::optional<int> written =
        hold_at(Held::renames, write_new_save, "GAMESAVE.dat", [&](int rename) {
          if (rename == 1) {
            moved = ::rename((place.parent_path() / "mine").c_str(), place.c_str()) == 0;
          }
        });
    if (!written) GTEST_SKIP() << "no process may trace another here";
    ASSERT_TRUE(moved);
    EXPECT_EQ(*written, changed);
    EXPECT_EQ(read_file(place), "the player's");
    EXPECT_THAT(temporary_files(), ElementsAre());
  }
}

// Once the two have changed places, the file that came out bears the temporary name until it is
// checked and deleted: it stays locked, so that a clean-up that cannot see the writer's number, as
// in a container of its own, never takes it for a write cut short.
TEST_F(FilesTest, TheFileThatCameOutStaysLockedUntilItIsChecked) {
  if (!can_exchange(folder.path())) GTEST_SKIP() << "this file system cannot exchange two files";
  make_text(folder.path() / "GAMESAVE.dat", encode_map_file({{"GS1", "old"}}));
  restart();
  std::optional<Stepped> writer = Stepped::start(write_new_save);
  if (!writer) GTEST_SKIP() << "no process may trace another here";
  ASSERT_TRUE(writer->run_until([](const __ptrace_syscall_info& call, pid_t process) {
    return call.entry.nr == SYS_renameat2 && text_at(process, call.entry.args[3]) == "GAMESAVE.dat";
  }));
  // Held at the call after the exchange.
  ASSERT_TRUE(writer->run_until([](const auto&, pid_t) { return true; }));
  const std::vector<std::string> came_out = temporary_files();
  ASSERT_THAT(came_out, ElementsAre(testing::StartsWith("GAMESAVE.dat.morvane-")));
  const int file = open((folder.path() / came_out.front()).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  const int locked = flock(file, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  close(file);
  EXPECT_EQ(locked, EWOULDBLOCK) << "the file that came out was not locked";
  EXPECT_EQ(writer->finish(), 0);
  EXPECT_EQ(read_file("GAMESAVE.dat"), encode_map_file({{"GS1", "new"}}));
  EXPECT_THAT(temporary_files(), ElementsAre());
}

// Should the new file and the one that came in fail to change back, the one that came in is
// still the player's, and no clean-up at a later start may take it for a write cut short.
TEST_F(FilesTest, AFileThatCameInIsKeptWhenItCannotChangeBack) {
  if (!can_exchange(folder.path())) GTEST_SKIP() << "this file system cannot exchange two files";
  const fs::path place = folder.path() / "GAMESAVE.dat", mine = folder.path() / "mine",
                 third = folder.path() / "third";
  // While the two wait to change back, the new file is moved away, or a third one moved in.
  for (const bool third_comes_in : {false, true}) {
    SCOPED_TRACE(third_comes_in ? "a third file is moved in" : "the new file is moved away");
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      if (entry.path().filename() != "GAMESAVE.lock") fs::remove(entry.path());
    }
    make_text(place, encode_map_file({}));
    make_text(mine, "the player's");
    make_text(third, "another of the player's");

    int moved = 0;
    const std::optional<int> written =
        hold_at(Held::renames, write_new_save, "GAMESAVE.dat", [&](int rename) {
          if (rename == 1) {
            moved += ::rename(mine.c_str(), place.c_str()) == 0;
          } else if (rename == 2) {
            moved += third_comes_in
                         ? ::rename(third.c_str(), place.c_str()) == 0
                         : ::rename(place.c_str(), (folder.path() / "away").c_str()) == 0;
          }
        });
    if (!written) GTEST_SKIP() << "no process may trace another here";
    ASSERT_EQ(moved, 2);
    EXPECT_EQ(*written, changed);
    EXPECT_THAT(delete_unfinished_saves(), ElementsAre());
    EXPECT_EQ(read_file(place), "the player's");
    if (third_comes_in) {
      std::vector<std::string> kept;
      for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (read_file(entry.path()) == "another of the player's") {
          kept.push_back(entry.path().filename());
        }
      }
      EXPECT_THAT(kept, ElementsAre(testing::StartsWith("GAMESAVE.dat.morvane-")));
    }
  }
}

TEST_F(FilesTest, AFileKeepsItsModeAndOwnerAndACopyTakesThoseOfWhatItCopies) {
  const fs::path backup = folder.path() / "GAMESAVE_backup.dat",
                 elsewhere = folder.path() / "elsewhere";
  const std::string map = encode_map_file({});
  make_text(backup, map);
  ASSERT_EQ(chmod(backup.c_str(), 0600), 0);
  fs::create_directory(elsewhere);
  make_text(elsewhere / "GAMESAVE.dat", map);
  ASSERT_EQ(chmod((elsewhere / "GAMESAVE.dat").c_str(), 0640), 0);
  fs::create_symlink("elsewhere/GAMESAVE.dat", folder.path() / "GAMESAVE.dat");
  // The superuser may give files away; an ordinary user keeps what is theirs.
  constexpr uid_t player = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    for (const fs::path& file : {folder.path(), backup, elsewhere / "GAMESAVE.dat"}) {
      ASSERT_EQ(chown(file.c_str(), player, player), 0);
    }
  }
  restart();
  ASSERT_TRUE(write_file("GAMESAVE_backup.dat", map));
  ASSERT_TRUE(write_file("GAMESAVE.dat", map));
  ASSERT_TRUE(write_file("sav_1.png", "new"));
  for (const auto& [file, mode] : {std::pair{backup, 0600}, {elsewhere / "GAMESAVE.dat", 0640}}) {
    EXPECT_EQ(snapshot(file).mode & 07777, mode) << file;
    if (root) {
      struct stat owned {};
      ASSERT_EQ(stat(file.c_str(), &owned), 0);
      EXPECT_EQ(owned.st_uid, player) << file;
      EXPECT_EQ(owned.st_gid, player) << file;
    }
  }

  ASSERT_TRUE(write_new_file("copy", "torn", "GAMESAVE.dat"));
  EXPECT_EQ(snapshot(folder.path() / "copy").mode & 07777, 0640);
  EXPECT_EQ(read_file("copy"), "torn");
  if (root) {
    for (const char* made : {"copy", "sav_1.png"}) {
      struct stat owned {};
      ASSERT_EQ(stat((folder.path() / made).c_str(), &owned), 0);
      EXPECT_EQ(owned.st_uid, player) << made;
    }
  }
  fs::create_symlink("gone", folder.path() / "dangling");
  for (const char* taken : {"copy", "dangling"}) {
    const FileWrite again = write_new_file(taken, "again", "GAMESAVE.dat");
    EXPECT_EQ(again.error, std::errc::file_exists) << taken;
  }
  EXPECT_EQ(read_file("copy"), "torn");
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
  EXPECT_THAT(temporary_files(), ElementsAre());
}

TEST_F(FilesTest, ACleanUpTakesOnlyOurTemporaryFilesOfTheFilesNamed) {
  // Another writer that still lives, as a copy of the game in another folder through a link: its
  // own number in the name, whatever lock it holds, or none.
  HeldElsewhere writer([](const auto& taken) { taken(true); });
  ASSERT_TRUE(writer.taken());
  const std::string ours[] = {fmt::format("GAMESAVE.dat.morvane-{}-1.tmp", gone),
                              fmt::format("sav_1.png.morvane-{}-3.tmp", gone_too),
                              fmt::format("sav_10.png.morvane-{}-12.tmp", gone)};
  const std::string others[] = {
      fmt::format("GAMESAVE.dat.{}.tmp", gone),
      fmt::format("sav_1 my drawing.png.morvane-{}-1.tmp", gone),
      fmt::format("sav_01.png.morvane-{}-1.tmp", gone),
      fmt::format("sav_0.png.morvane-{}-1.tmp", gone),
      fmt::format("sav_11.png.morvane-{}-1.tmp", gone),
      fmt::format("sav_.png.morvane-{}-1.tmp", gone),
      fmt::format("sav_1.png.morvane-{}.tmp", gone),
      fmt::format("sav_1.png.morvane-0{}-1.tmp", gone),
      fmt::format("sav_1.png.morvane-{}-1.tmp.old", gone),
      fmt::format("notes.txt.morvane-{}-1.tmp", gone),
      fmt::format("GAMESAVE.dat.morvane-{}-1.tmp", getpid()),
      fmt::format("sav_2.png.morvane-{}-4.tmp", writer.process()),
  };
  for (const std::string& name : ours) make_text(folder.path() / name, "cut short");
  for (const std::string& name : others) make_text(folder.path() / name, "someone else's");
  std::vector<std::string> deleted = delete_unfinished_writes("GAMESAVE.dat");
  for (const std::string& also : delete_unfinished_writes("sav_#.png", 10)) deleted.push_back(also);
  EXPECT_THAT(deleted, testing::UnorderedElementsAreArray(ours));
  for (const std::string& name : others) EXPECT_TRUE(file_exists(name)) << name;
}

TEST_F(FilesTest, WhatCutShortWritesLeftBesideALinkedSaveGoesButNotWhatAWriterHolds) {
  const fs::path elsewhere = folder.path() / "elsewhere";
  fs::create_directory(elsewhere);
  make_text(elsewhere / "GAMESAVE.dat", encode_map_file({}));
  fs::create_symlink(elsewhere / "GAMESAVE.dat", folder.path() / "GAMESAVE.dat");
  const std::string stale[] = {fmt::format("GAMESAVE.dat.morvane-{}-1.tmp", gone),
                               fmt::format("elsewhere/GAMESAVE.dat.morvane-{}-2.tmp", gone_too)};
  const std::string kept[] = {fmt::format("elsewhere/other.dat.morvane-{}-1.tmp", gone),
                              fmt::format("elsewhere/GAMESAVE.dat.morvane-{}-1.tmp.old", gone)};
  for (const std::string& name : stale) make_text(folder.path() / name, "cut short");
  for (const std::string& name : kept) make_text(folder.path() / name, "someone else's");
  restart();

  // A writer that is still at work, in a process of its own, whose number a process of this
  // system may not show, as in a container of its own: its lock is what tells.
  const fs::path held = elsewhere / fmt::format("GAMESAVE.dat.morvane-{}-3.tmp", gone);
  make_text(held, "half");
  HeldElsewhere writer([&held](const auto& taken) {
    const int file = open(held.c_str(), O_RDONLY);
    taken(flock(file, LOCK_EX) == 0);
  });
  ASSERT_TRUE(writer.taken());

  const std::vector<std::string> deleted = delete_unfinished_saves();
  EXPECT_EQ(deleted.size(), std::size(stale));
  for (const std::string& name : stale) EXPECT_FALSE(file_exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(file_exists(name)) << name;
  EXPECT_TRUE(fs::exists(held));

  writer.end();
  EXPECT_EQ(delete_unfinished_saves().size(), 1);
  EXPECT_FALSE(fs::exists(held));
}

TEST_F(FilesTest, WhatLiesBesideAnythingElseThatALinkNamesIsLeft) {
  const std::string picture = encode_png(Image(64, 64)).value();
  const struct {
    const char* what;
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a picture of the player's", "sav_1.png",
       [](auto& at) { make_text(at, encode_png(Image(32, 32)).value()); }},
      {"a picture under another name", "sav_1.png",
       [&](auto& at) {
         make_text(at.parent_path() / "drawing.png", picture);
         fs::create_symlink("drawing.png", at);
       }},
      {"a picture of the game's, beside no save", "sav_1.png",
       [&](auto& at) { make_text(at, picture); }},
      {"an empty file", "GAMESAVE.dat", [](auto& at) { make_text(at, ""); }},
      {"nothing", "GAMESAVE.dat", [](auto&) {}},
      {"a file whose writes follow no link", "World 1.dat",
       [](auto& at) { make_text(at, encode_map_file({})); }},
  };
  int number = 0;
  for (const auto& left : cases) {
    const fs::path here = folder.path() / std::to_string(++number);
    fs::create_directories(here / "elsewhere");
    const fs::path target = here / "elsewhere" / left.name;
    left.make(target);
    fs::create_symlink(target, here / left.name);
    const fs::path draft = target.string() + fmt::format(".morvane-{}-1.tmp", gone);
    make_text(draft, "a draft of the player's");
    play_in(here);
    EXPECT_THAT(delete_unfinished_saves(), ElementsAre()) << left.what;
    EXPECT_TRUE(fs::exists(draft)) << left.what;
  }
}

// A clean-up may catch a temporary file in the instant between its making and its lock, while it
// is still empty: the writer then makes another, under a name that the clean-up cannot have seen,
// so no write fails and none is cut short. The clean-up runs where the writer's number names no
// process, as in a container of its own, so that only the lock tells it that the writer lives.
TEST_F(FilesTest, ACleanUpNeverSpoilsAWriteUnderWay) {
  constexpr int writes = 400;
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const std::string contents(std::size_t{64} << 10, 'x');
    int failures = 0;
    for (int round = 0; round < writes; ++round) failures += !write_file("GAMESAVE.dat", contents);
    _exit(failures);
  }
  int running[2];
  ASSERT_EQ(pipe(running), 0);
  const pid_t cleaner = fork();
  ASSERT_GE(cleaner, 0);
  if (cleaner == 0) {
    close(running[1]);
    if (unshare(CLONE_NEWPID) != 0) _exit(100);
    const pid_t inside = fork();
    if (inside == 0) {
      if (kill(writer, 0) == 0) _exit(101);  // the writer is still seen
      pollfd until_done{.fd = running[0], .events = POLLIN};
      while (poll(&until_done, 1, 0) == 0) delete_unfinished_writes("GAMESAVE.dat");
      _exit(0);
    }
    int status = 0;
    waitpid(inside, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 102);
  }
  close(running[0]);
  int status = 0, cleaned = 0;
  waitpid(writer, &status, 0);
  close(running[1]);
  waitpid(cleaner, &cleaned, 0);
  if (WIFEXITED(cleaned) && WEXITSTATUS(cleaned) == 100) {
    GTEST_SKIP() << "no process may have numbers of its own here";
  }
  EXPECT_TRUE(WIFEXITED(cleaned) && WEXITSTATUS(cleaned) == 0) << cleaned;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "writes that failed";
  EXPECT_EQ(read_file("GAMESAVE.dat").value_or("").size(), std::size_t{64} << 10);
}

// A clean-up that finds a temporary file of a writer whose number it cannot see, as in a container
// of its own, and locks it in the instant before the writer does, deletes it only if its name still
// names that file. The writer gives up that file and makes another, under a new name: one of the
// same name would be taken in the instant between the clean-up's last look and its delete.
TEST_F(FilesTest, ACleanUpTakesNoTemporaryFileMadeAfterItLooked) {
  const std::string contents = encode_map_file({{"GS1", "new"}});
  make_text(folder.path() / "GAMESAVE.dat", encode_map_file({{"GS1", "old"}}));
  restart();
  const auto temporary = [](int argument) {
    return [argument](const __ptrace_syscall_info& call, pid_t process) {
      return text_at(process, call.entry.args[argument]).starts_with("GAMESAVE.dat.morvane-");
    };
  };
  const auto opens_temporary = [&](const __ptrace_syscall_info& call, pid_t process) {
    return call.entry.nr == SYS_openat && temporary(1)(call, process);
  };
  const auto deletes_temporary = [&](const __ptrace_syscall_info& call, pid_t process) {
    return call.entry.nr == SYS_unlinkat && temporary(1)(call, process);
  };
  const auto puts_in_place = [](const __ptrace_syscall_info& call, pid_t process) {
    return call.entry.nr == SYS_renameat2 && text_at(process, call.entry.args[3]) == "GAMESAVE.dat";
  };

  std::optional<Stepped> writer =
      Stepped::start([&] { return static_cast<int>(write_file("GAMESAVE.dat", contents).status); });
  if (!writer) GTEST_SKIP() << "no process may trace another here";
  // The writer has made its temporary file, and is about to lock it.
  ASSERT_TRUE(writer->run_until(opens_temporary));
  ASSERT_TRUE(
      writer->run_until([](const auto& call, pid_t) { return call.entry.nr == SYS_flock; }));

  // The clean-up, where the writer's number names no process, gets there first, and is held at its
  // delete; the writer meanwhile makes another temporary file and is held before putting it in
  // place.
  int told[2], go[2];
  ASSERT_EQ(pipe(told), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t cleaner = fork();
  ASSERT_GE(cleaner, 0);
  if (cleaner == 0) {
    if (unshare(CLONE_NEWPID) != 0) _exit(100);
    const pid_t inside = fork();
    if (inside == 0) {
      char start = 0;
      if (read(go[0], &start, 1) != 1) _exit(101);
      _exit(static_cast<int>(delete_unfinished_writes("GAMESAVE.dat").size()));
    }
    if (write(told[1], &inside, sizeof inside) != sizeof inside) _exit(102);
    int status = 0;
    waitpid(inside, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 103);
  }
  close(told[1]);
  pid_t inside = 0;
  if (read(told[0], &inside, sizeof inside) != sizeof inside) {
    int status = 0;
    waitpid(cleaner, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 100) {
      GTEST_SKIP() << "no process may have numbers of its own here";
    }
    FAIL() << "the clean-up did not start: " << status;
  }
  std::optional<Stepped> clean_up = Stepped::take_on(inside);
  ASSERT_TRUE(clean_up);
  ASSERT_EQ(write(go[1], "1", 1), 1);
  const bool cleaner_held = clean_up->run_until(deletes_temporary);
  ASSERT_TRUE(cleaner_held) << "the clean-up left the writer's temporary file alone";
  ASSERT_TRUE(writer->run_until(puts_in_place));
  clean_up->finish();
  int cleaned = 0;
  ASSERT_EQ(waitpid(cleaner, &cleaned, 0), cleaner);
  EXPECT_TRUE(WIFEXITED(cleaned) && WEXITSTATUS(cleaned) <= 1) << cleaned;
  for (const int end : {told[0], go[0], go[1]}) close(end);

  EXPECT_EQ(writer->finish(), 0) << "the write failed";
  EXPECT_EQ(read_file("GAMESAVE.dat"), contents);
  EXPECT_THAT(temporary_files(), ElementsAre());
}

// A file swapped for a pipe between the look at it and its opening holds nothing up: the reader is
// held at its opening while the pipe takes the file's name.
TEST_F(FilesTest, AReadNeverWaitsOnAPipeSwappedInForAFile) {
  const fs::path name = folder.path() / "GAMESAVE.dat", pipe = folder.path() / "pipe";
  make_text(name, "MAP1 ");
  mkfifo(pipe.c_str(), 0644);
  bool swapped = false;
  const std::optional<int> read = hold_at(
      Held::opens,
      [&name] {
        alarm(20);  // a read that waits is ended by it
        return static_cast<int>(read_file_or_reason(name).status);
      },
      name,
      [&](int open) {
        if (open == 1) swapped = rename(pipe.c_str(), name.c_str()) == 0;
      });
  if (!read) GTEST_SKIP() << "no process may trace another here";
  ASSERT_TRUE(swapped);
  EXPECT_EQ(*read, static_cast<int>(FileRead::Status::unfit)) << "the reader waited";
}

}  // namespace
}  // namespace rt
