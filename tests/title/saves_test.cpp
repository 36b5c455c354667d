/*
 * Tests the save file, its backup and the character records through play, damage, loss, refused
 * access and sudden kills. Many tests store characters, put altered bytes in place of a file,
 * start the game again, and then check what the player is told and what the game and the disk
 * hold. The helpers ahead of the tests damage one chosen slot by searching the file's text for its
 * key. Play that needs an ordinary user runs in a forked child, since a process that has given up
 * root cannot take it back, and the child's exit code carries the verdict.
 */
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "actors/creatures/enemy_basic.h"
#include "actors/inventory/bag.h"
#include "actors/objects/chests.h"
#include "actors/objects/floor_items.h"
#include "actors/player/player.h"
#include "core/dungeon.h"
#include "core/explored_code.h"
#include "core/floor_flow.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/text/packing.h"
#include "floorgen/edit_log.h"
#include "items/equipment.h"
#include "items/scroll_schedule.h"
#include "items/templates.h"
#include "runtime/audio/audio.h"
#include "runtime/data/code_points.h"
#include "runtime/image.h"
#include "runtime/world/world.h"
#include "title/character_record.h"
#include "title/fixture.h"
#include "title/record_fields.h"
#include "title/save_news.h"
#include "title/storable.h"

namespace mv {
namespace {

class Saves : public PlayersFolder {
 protected:
  std::string bytes(const char* name = save_file_name) const {
    // A missing file and an empty one both come back as empty text, so a comparison with known
    // contents fails for either.
    return rt::read_file(path(name)).value_or("");
  }
  void put(const std::string& contents, const char* name = save_file_name) const {
    // A failed assertion in a helper ends the helper and not the test that called it; the test is
    // still marked as failed.
    ASSERT_TRUE(rt::write_file(path(name), contents));
  }
  /// Takes that character one floor down.
  void go_down(int slot) {
    // Taking the stairs saves, and the save that stood before becomes the backup. After go_down(1)
    // and go_down(2) on new characters the file has both on floor 2, while the backup has the
    // first on 2 and the second still on 1. Many tests below build on this lag of one save.
    RunningGame& game = boot();
    game.start_slot(slot);
    game.leave_by(Exit::stairs_down);
  }
  static double floor_in(const rt::Map& top, int slot) {
    // Only for a slot that reads: value() throws on a record that fails its check.
    return record_from_text(top.at(slot_key(slot)).text()).value().at(Field::floor).number();
  }
  // Shows what the game holds after its start, which may be pieced together from the file and the
  // backup. For the contents of one file alone, floor_in takes a map loaded from it.
  static double floor_of(int slot) { return floor_in(save_file().GAMESAVE, slot); }

  /// Plays in a process of its own, once `ready` has made it ready. Whether every expectation held
  /// there.
  bool in_a_process_of_its_own(const std::function<bool()>& ready,
                               const std::function<void()>& play) {
    close_game();  // which would still own the folder
    const pid_t child = fork();
    if (child == 0) {
      const bool readied = ready();
      if (readied) play();
      // The child's failures are recorded in its own copy of the test, so they have to travel in
      // the exit code. A failure from before the fork is copied along and gives 1 too, and a child
      // ended by a signal counts as failed.
      _exit(readied && !HasFailure() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  /// As an ordinary user, whom modes bind as they never bind root.
  bool as_nobody(const std::function<void()>& play) {
    constexpr uid_t nobody = 65534;
    const auto drop = [] {
      // The order matters, as each call needs root and the last one gives it up. Real, effective
      // and saved ids all change, so the child cannot return to root.
      return setgroups(0, nullptr) == 0 && setresgid(nobody, nobody, nobody) == 0 &&
             setresuid(nobody, nobody, nobody) == 0;
    };
    return in_a_process_of_its_own(drop, play);
  }
  void hand_to_nobody(const std::filesystem::path& name) const {
    ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
  }
};

/// The file with one letter changed in the name of the character in that slot: it still reads as a
/// map, but its check fails.
std::string misspelt(std::string file, int slot) {
  // The search for the name starts at this slot's key, so an earlier slot's name is not hit.
  // "Unattractive Adventurer" becomes "Unattractive Edventurer". The 3 is the length of the key,
  // so this serves slots of one digit; where nothing is found, at() throws instead of leaving the
  // file whole.
  const std::size_t record = file.find(fmt::format("3:GS{}", slot));  // the key, as written
  file.at(file.find("Adventurer", record)) = 'E';
  return file;
}

/// The file with the byte that far from where that slot's key is written changed to `byte`.
std::string with_byte(std::string file, int slot, std::size_t into, char byte) {
  // Offset 0 is the 3 of the key as written, and 5 is the first byte after it. The offset is
  // unsigned, so a caller's -10 wraps round in the sum and lands ten bytes ahead of the key.
  file.at(file.find(fmt::format("3:GS{}", slot)) + into) = byte;
  return file;
}

/// The file with the first escape in that slot's text broken.
std::string broken_escape(std::string file, int slot) {
  // One byte is replaced and none added, so every length in the file still fits and only the
  // escape is wrong.
  file.at(file.find('%', file.find(fmt::format("3:GS{}", slot))) + 1) = 'Z';
  return file;
}

/// The file with a bit of the length of that slot's text flipped, so that it reads on from the
/// wrong place.
std::string misread_length(std::string file, int slot) {
  // The key as written takes five bytes, so this is the first digit of the length. Flipping the
  // lowest bit of a digit gives a digit again, 4 to 5 or 7 to 6, so the length still reads but is
  // wrong.
  file.at(file.find(fmt::format("3:GS{}", slot)) + 5) ^= 1;
  return file;
}

/// Each cell's stack with the record of its item.
std::vector<std::pair<ItemStack, item_record>> belongings() {
  // A stack holds only a key and a count. Pairing it with a copy of the item's record lets a
  // comparison also notice a lost enchantment or a changed colour.
  std::vector<std::pair<ItemStack, item_record>> all;
  for (const Slot& slot : Inventory().cells()) {
    all.emplace_back(slot.stack, get_item_info(slot.stack.key));
  }
  return all;
}

// Gives a grid, the same value in each cell, in the packed form that a record stores, so a test
// can plant a wrong size or a wrong value that still unpacks.
std::string packed_grid(int side, const rt::Value& value) {
  return string_compress(rt::to_text(Grid<rt::Value>(side, side, value))).value();
}

/// Brings the player to a chest, smashes it and gathers what fell out. Gives its cell.
Cell loot_a_chest(RunningGame& game) {
  rt::world().activate_all();
  treasure_chest_basic& chest = *rt::first_of<treasure_chest_basic>();
  const Cell cell = cell_at(chest.position());
  // The contents are fixed so that the loop below knows which item to wait for.
  chest.carry = {.item = Item::lockpick};
  game.hero().move_to(centre_of(cell));
  // The chest is destroyed on the way, so the lambda holds a handle, which then turns false, and a
  // copy of the position, and no reference to the chest itself.
  game.run_until([&hero = game.hero(), target = chest.position(), standing = Handle<>(chest)] {
    hero.Estat[Stat::health] = Stats{}[Stat::health];  // a treasure room has its guards
    if (standing) hero.player_use_slot(rt::direction_to(hero.position(), target));
    if (const auto* item = rt::first_of<dropped_item>()) hero.move_to(item->position());
    // Both must hold: the chest gone and its lockpick in the bag, not merely lying on the floor.
    return !standing && find_item(Item::lockpick);
  });
  return cell;
}

/// Kills one of the floor's own creatures as the player would. Gives the cell it came from.
Cell kill_a_creature(RunningGame& game) {
  const GridArray& tiles = dungeon().tiles;
  for (const Cell cell : whole_floor) {
    const rt::ObjectId kind{tiles[Layer::creature][cell]};
    // A cell may hold no creature or a code that has no template; such cells are passed over.
    if (!find_template(Entity_Map(), kind)) continue;
    // Spawns a creature of the cell's kind at the very place the floor lists it, so its death is
    // put down to that cell.
    auto* foe = rt::as<enemy_basic>(&rt::spawn(kind, centre_of(cell)));
    if (foe == nullptr) continue;
    foe->nopoints = false;
    foe->Estat[Stat::health] = -1;
    // Health below zero does not remove it at once; the game has to run until the handle shows
    // that it is gone.
    game.run_until([alive = Handle<enemy_basic>(*foe)] { return !alive; });
    return cell;
  }
  // Thrown so that a floor without creatures fails the test loudly instead of giving back a
  // made-up cell.
  throw std::runtime_error("the floor has no creatures");
}

TEST_F(Saves, AJourneyIsFoundAgainAsItWasLeft) {
  RunningGame& first = boot();
  first.start("Warrior");
  const Cell chest = loot_a_chest(first);
  const Cell lair = kill_a_creature(first);

  const ItemKey tunic = create_item(Spr::Green_Tunic_spr);
  // The new item's record is altered, so the journey has to store the record as well as the key.
  item_map().at(tunic).enchantment = Enchantment::heavy;
  item_map().at(tunic).worn = Col::black;
  ASSERT_TRUE(secret_pick_up_item({tunic, 1}) && Equip(first.hero(), tunic));
  ASSERT_TRUE(secret_pick_up_item({Scroll::escape, 2}));
  learn_scroll(Scroll::escape);
  Save_Determinants();
  // Made but never picked up: its record must go when the floor is left, which is checked below.
  const ItemKey left_behind = create_item(Spr::Dagger_spr);
  // A whole level's worth of experience, which the next few ticks turn into a level. The points
  // and the next threshold checked later depend on it.
  character().EXP += character().EXP_MAX;
  first.run_ticks(5);

  // Everything is copied before the stairs, as leaving the floor clears the edits and swaps the
  // map.
  const auto bag = belongings();
  const Determinants scrolls = determinants();
  const EditLog edits = memlist();
  const ExploredMap map = explored();
  const double level = first.hero().Estat[Stat::level];
  first.leave_by(Exit::stairs_down);
  ASSERT_GE(level, 1);
  EXPECT_TRUE(memlist().empty());
  EXPECT_FALSE(item_map().contains(left_behind));
  first.tap(rt::Key::escape);

  RunningGame& second = boot();
  // At level 1 this is 1.5 points, and the threshold checked at the end is 10 + 5 = 15.
  EXPECT_EQ(progress().Saldor, 1 + level / 2);
  second.start_slot(1);
  EXPECT_EQ(progress().floor_level, 2);
  // Floor 1 is rebuilt here from what was stored, in a game that had not shown it since its start.
  second.leave_by(Exit::stairs_up);

  EXPECT_EQ(progress().floor_level, 1);
  EXPECT_EQ(belongings(), bag);
  EXPECT_EQ(worn_with(Enchantment::heavy), 1);
  EXPECT_EQ(determinants(), scrolls);
  EXPECT_EQ(memlist(), edits);
  EXPECT_EQ(dungeon().tiles[Layer::creature][lair], killed_creature);
  EXPECT_EQ(dungeon().tiles[Layer::object][chest], 0);
  ASSERT_TRUE(map.seen(chest));
  // One way only: a cell seen before must still be seen, while arriving may uncover more.
  for (const Cell cell : whole_floor) EXPECT_TRUE(!map.seen(cell) || explored().seen(cell));
  // The difference is the number of cells newly uncovered on arrival. Without this bound a map
  // restored as wholly seen would pass the loop above.
  EXPECT_LT(std::ranges::count(map.new_grid.cells(), unseen) -
                std::ranges::count(explored().new_grid.cells(), unseen),
            200);
  EXPECT_EQ(second.hero().Estat[Stat::level], level);
  EXPECT_EQ(character().EXP_MAX, 10 + 5 * level);
}

TEST_F(Saves, ADeathBringsBackTheCharacterAsLastStored) {
  RunningGame& game = boot();
  game.start();
  game.leave_by(Exit::stairs_down);
  const auto bag = belongings();
  const rt::Map stored = on_disk();

  // The bag and the edits in memory are spoilt first, so that if they come back right they must
  // have been read from what was stored.
  Inventory_Wipe(Inventory());
  add_savable_edit({}, Layer::object, 0);
  progress().save_read = false;
  floor_changer().restart_room();
  game.finish_loading();
  EXPECT_EQ(progress().floor_level, 2);
  EXPECT_EQ(belongings(), bag);
  EXPECT_TRUE(memlist().empty());
  // The spoilt state must not reach the disk: going back to the last save writes nothing.
  EXPECT_EQ(on_disk(), stored);
}

TEST_F(Saves, AFloorChangedTooMuchToBeSavedKeepsWhatWasSavedOfItAndSaysSo) {
  RunningGame& game = boot();
  game.start();
  // One small edit gives the floor a stored version that is known to fit. It is the one that must
  // come back in the end.
  add_savable_edit({}, Layer::object, 0);
  const EditLog saved = memlist();
  game.leave_by(Exit::stairs_down);
  game.leave_by(Exit::stairs_up);
  ASSERT_EQ(memlist(), saved);

  // Far past what packing takes, and what was stored would not read back.
  memlist().resize(1'000'000, {.cell = {10, 20}, .layer = Layer::object, .code = 1});
  game.leave_by(Exit::stairs_down);
  EXPECT_TRUE(told("Floor 1 has changed too much to be saved."));
  game.leave_by(Exit::stairs_up);
  // The oversized log was dropped and not stored over the old one, so the floor returns with the
  // single edit from the earlier visit.
  EXPECT_EQ(memlist(), saved);
  EXPECT_FALSE(told("could not be read"));
}

TEST_F(Saves, AStoredFloorThatCannotBeReadIsToldAndBuiltAfresh) {
  store_characters(1);
  rt::Map top = on_disk();
  rt::Map record = record_from_text(top.at("GS1").text()).value();
  // Only these two fields are spoilt. The record around them still passes its check, so the
  // character can be started and the damage comes to light when the floor is built.
  record[Field::edit_log(1)] = "not packed";
  record[explored_map_key(1)] = rt::from_code_points(std::u32string{256, 'A'});
  top["GS1"] = rt::to_text(record);
  write(top);

  RunningGame& game = boot();
  game.start_slot(1);
  EXPECT_TRUE(told("What changed on floor 1 could not be read."));
  EXPECT_TRUE(told("The map of floor 1 could not be read."));
  EXPECT_TRUE(memlist().empty());
}

TEST_F(Saves, ACharacterStoredOnTheBrinkOfMadnessCanPlayOnAfterARestart) {
  RunningGame& game = boot();
  game.start();
  // Low, but above zero: under 1 so that the checks can see it, yet not the madness that sets off
  // a restart of its own.
  game.hero().Estat[Stat::sanity] = 0.5;
  game.leave_by(Exit::stairs_down);
  ASSERT_LT(game.hero().Estat[Stat::sanity], 1);

  floor_changer().restart_room();
  game.finish_loading();
  EXPECT_LT(game.hero().Estat[Stat::sanity], 1)
      << "only a restart that madness brought steadies the mind";

  game.hero().Estat[Stat::sanity] = -1;
  // One frame lets the game notice that sanity has fallen below zero before the room restarts.
  game.run_frames(1);
  floor_changer().restart_room();
  game.finish_loading();
  // Restored to about 25, with a margin of 1 for what play takes off meanwhile.
  EXPECT_NEAR(game.hero().Estat[Stat::sanity], 25, 1);
}

TEST_F(Saves, CharactersStoredByAnotherCopyOfTheGameAreKept) {
  store_characters(1);
  RunningGame& game = boot();
  // Written after the start, so the running game knows only its own slot 1. The texts are no
  // records, which shows that they are kept without being understood.
  write({{"GS1", "played on"}, {"GS2", "newly made"}});
  game.choose("Bard");
  // Slot 2 looked free at the start. The choice has to heed the file as it is now, so the new
  // character gets slot 3.
  EXPECT_EQ(progress().Save_Index, 3);
  EXPECT_EQ(on_disk().at("GS1"), "played on");
  EXPECT_EQ(on_disk().at("GS2"), "newly made");
}

TEST_F(Saves, AKillAtAnyMomentLeavesAWholeFile) {
  store_characters(save_slots);
  boot().start_slot(4);
  Save_Game(progress().PLAYERMAP);
  const rt::Map before = on_disk();
  constexpr int kills = 300, pace = 2000;
  int longest_life = 20'000;  // microseconds; it settles where half of the children get to save
  rt::Random random;
  int saves_seen = 0;
  for (int round = 1; round <= kills; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) {
      // The same number goes into two places, the points beside the characters and the experience
      // within slot 4. A file mixed from two saves would hold two different numbers.
      progress().Saldor = character().EXP = round;
      Save_Game(progress().PLAYERMAP);
    }
    usleep(random.whole(longest_life));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    // Read in the parent, whose memory the child never touched, so all that is checked below comes
    // from the disk.
    Load_Game();
    for (int slot = 1; slot <= save_slots; ++slot) {
      // Slot 4 alone changes between rounds; the text of the others must equal what it was before
      // the first kill.
      const rt::Value& text = rt::lookup(save_file().GAMESAVE, slot_key(slot));
      ASSERT_TRUE(slot == 4 || text == before.at(slot_key(slot))) << round;
    }
    ASSERT_EQ(read_slot(4).value().at(Field::experience), progress().Saldor) << round;
    const bool saved = progress().Saldor == round;
    saves_seen += saved;
    // A round that got to save shortens the longest wait and one that did not lengthens it: 20000
    // becomes 18000 or 22000. It stays at 2000 or more, so kills keep falling close to the moment
    // of a save.
    longest_life = std::max(longest_life + (saved ? -pace : pace), pace);
  }
  // Had no child lived long enough to save, the rounds would have shown nothing about a kill in
  // the middle of one.
  EXPECT_GT(saves_seen, 0);
}

TEST_F(Saves, AFullDiskKeepsTheOldFileAndPlayGoesOn) {
  RunningGame& game = boot();
  game.start();
  const rt::Map before = on_disk();

  under_a_file_size_limit([] { floor_changer().Transition_Player(Exit::stairs_down); });

  game.finish_loading();
  EXPECT_TRUE(told("could not be saved"));
  // The player still arrives on the next floor: a failed save does not hold up play, and the file
  // stays one floor behind.
  EXPECT_EQ(progress().floor_level, 2);
  EXPECT_EQ(on_disk(), before);
}

TEST_F(Saves, UnderAFileSizeLimitAFailedSaveSaysToRaiseIt) {
  store_characters(1);
  const std::string stored = bytes();
  const auto limited = [] {  // the game's log and lock fit, its save does not
    constexpr rlim_t most = 4096;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard one keeps its value.
    limit.rlim_cur = most;
    // By default SIGXFSZ ends a process that writes past the limit. With the signal ignored the
    // write fails instead, with the error that the player should be told.
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  const auto floor_down = [this] {
    RunningGame& game = boot();
    game.start_slot(1);
    game.leave_by(Exit::stairs_down);
    // The two sentences stand without a space between them because the message's lines are joined
    // as they are.
    EXPECT_TRUE(told("The game could not be saved.The system says: File too large."));
    EXPECT_TRUE(told("Raise the file size limit that the game runs under."));
    EXPECT_FALSE(told("Free some space"));
    EXPECT_TRUE(progress().save_behind);
  };
  EXPECT_TRUE(in_a_process_of_its_own(limited, floor_down));
  // Compared in the parent, on the bytes: the failed save must leave the old file as it was.
  EXPECT_TRUE(bytes() == stored);
}

TEST_F(Saves, EachReasonASaveFailsForComesWithAdviceThatFitsIt) {
  boot();
  const std::string folder = std::filesystem::absolute(path()).parent_path().string();
  const struct {
    std::error_code reason;
    std::string advice;
  } reasons[] = {
      {std::make_error_code(std::errc::no_space_on_device), "Free some space on the disk."},
      {{EDQUOT, std::generic_category()}, "Free some space within your disk quota."},
      {std::make_error_code(std::errc::read_only_file_system),
       "Mount the disk of its folder for writing:" + folder},
      {std::make_error_code(std::errc::permission_denied),
       "Let the game write in its folder:" + folder},
      {std::make_error_code(std::errc::io_error), "Check the disk: it may be failing."},
      {std::make_error_code(std::errc::too_many_files_open),
       "Look to the disk and the save folder."},
  };
  for (const auto& failed : reasons) {
    // The outcome is built by hand, so each reason can be tried without a disk that really fails
    // that way.
    const rt::FileWrite written{.status = rt::FileWrite::Status::failed, .error = failed.reason};
    // Each telling takes the place of the pinned lines before it, or the second pass would find
    // two messages joined together.
    tell({save_news::Saved{.written = written, .name = save_file_name}});
    std::string said;
    for (const MessageLog::Line& line : message_log().pinned) said += line.text;
    EXPECT_EQ(said, "The game could not be saved.The system says: " + failed.reason.message() +
                        "." + failed.advice + "It tries again at the next stairs.");
  }
}

TEST_F(Saves, ASaveLargerThanTheGameReadsBackIsToldAsSuchAndLeavesTheFileAlone) {
  store_characters(1);
  const std::string stored = bytes();
  boot();
  // The text alone is as long as the largest file allowed, so with its key and the heading the
  // file must go past the limit.
  const rt::Map huge = {{"GS1", std::string(rt::largest_file, 'a')}};
  const rt::FileWrite written = rt::save_map(huge, save_file_name);
  EXPECT_EQ(written.status, rt::FileWrite::Status::too_large);
  tell({save_news::Saved{.written = written, .name = save_file_name}});
  std::string said;
  for (const MessageLog::Line& line : message_log().pinned) said += line.text;
  EXPECT_EQ(said,
            "The game could not be saved.GAMESAVE.dat would be larger than the game reads back."
            "It tries again at the next stairs.");
  EXPECT_TRUE(bytes() == stored);
}

TEST_F(Saves, AnUnreadableFileIsSetAsideUnderAFreeName) {
  ASSERT_TRUE(rt::write_file(path(), "torn"));
  // Takes the first name that a file set aside would get, so the torn save has to move on to the
  // one numbered 1, and the older file must survive.
  ASSERT_TRUE(rt::write_file(path("GAMESAVE_unreadable.dat"), "older"));
  RunningGame& game = boot();
  EXPECT_TRUE(told("could not be read") && told("GAMESAVE_unreadable1.dat"));
  game.choose();
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable.dat")), "older");
  EXPECT_EQ(rt::read_file(path("GAMESAVE_unreadable1.dat")), "torn");
  EXPECT_TRUE(on_disk().contains("GS1"));
}

TEST_F(Saves, AFolderInPlaceOfTheSaveIsMovedAsideWhateverWasKeptBefore) {
  store_characters(1);
  put("", "GAMESAVE_unreadable.dat");  // an empty save, set aside long ago
  // The save is moved out, a folder takes its name, and the save goes into that folder. The folder
  // is then not empty, and dropping it would lose a character.
  std::filesystem::rename(path(), path("stored.dat"));
  std::filesystem::create_directory(path());
  std::filesystem::rename(path("stored.dat"), path() / "stored.dat");

  boot().choose("Bard");
  EXPECT_TRUE(told("Kept as GAMESAVE_unreadable1.dat."));
  EXPECT_TRUE(std::filesystem::exists(path("GAMESAVE_unreadable1.dat") / "stored.dat"));
  EXPECT_TRUE(on_disk().contains("GS1"));
}

TEST_F(Saves, ADamagedFileCostsNoCharacterMoreThanItsLastSave) {
  store_characters(2);
  go_down(1);
  const std::string before_last = bytes();
  go_down(2);
  // The backup is the file as it stood before the second character's move: the first on floor 2,
  // the second on floor 1. The file has both on floor 2.
  ASSERT_TRUE(bytes(backup_file_name) == before_last);  // not printed: it is long
  const std::string last = bytes(), backup = bytes(backup_file_name);

  constexpr auto second_behind = "One character comes from the backup, one save behind: slot 2.";
  // With the first character damaged the backup's copy is just as new, so nothing is said. With
  // the second damaged the backup is one floor behind, and the player is told so. A damaged
  // heading touches no character, so both are read from the file.
  const struct {
    const char* damage;
    std::string file;
    int first_floor, second_floor;
    const char* told;  // the backup's copy of the first is the file's, where its checksum is whole
  } cases[] = {
      {"in the first character", misspelt(last, 1), 2, 2, nullptr},
      {"in the second character", misspelt(last, 2), 2, 1, second_behind},
      {"in the heading", "MAP1 0" + last.substr(6), 2, 2, nullptr},
      {"cut short in the first", last.substr(0, last.size() / 2), 2, 1, second_behind},
  };
  for (const auto& damaged : cases) {
    // Clears what the last round set aside, so the plain name is free and the check of its
    // contents looks at this round's file.
    for (const std::string& name : rt::find_files(path("GAMESAVE_unreadable*"))) {
      std::filesystem::remove(path(name.c_str()));
    }
    put(damaged.file);
    put(backup, backup_file_name);
    for (int start = 1; start <= 2; ++start) {  // the damaged file is read again until a save
      boot();
      EXPECT_EQ(floor_of(1), damaged.first_floor) << damaged.damage;
      EXPECT_EQ(floor_of(2), damaged.second_floor) << damaged.damage;
      EXPECT_TRUE(told("could not be read")) << damaged.damage;
      EXPECT_EQ(told("from the backup"), damaged.told != nullptr) << damaged.damage;
      EXPECT_TRUE(damaged.told == nullptr || told(damaged.told)) << damaged.damage;
      EXPECT_TRUE(every_line_fits()) << damaged.damage;
      // Checked after both starts: the second reads the same damaged file again, and what was kept
      // must still match it.
      EXPECT_TRUE(bytes("GAMESAVE_unreadable.dat") == damaged.file) << damaged.damage;
    }
  }

  go_down(1);  // from the file cut short, which the backup stood in for
  EXPECT_FALSE(told("during play"));
  // The backup now holds what the last start pieced together, the first on floor 2 and the second
  // on 1, and not the damaged bytes. The save made on the way down then has the first on floor 3.
  const rt::Map backup_now = rt::load_map(path(backup_file_name)).map;
  EXPECT_EQ(floor_in(backup_now, 1), 2);
  EXPECT_EQ(floor_in(backup_now, 2), 1);
  boot();
  EXPECT_EQ(floor_of(1), 3);
  EXPECT_EQ(floor_of(2), 1);
  // Two starts and a save over the same damaged file leave one kept copy of it, not one for each
  // time.
  EXPECT_THAT(rt::find_files(path("GAMESAVE_unreadable*")),
              testing::ElementsAre("GAMESAVE_unreadable.dat"));
}

TEST_F(Saves, AFileCutAnywhereNamesOnlyTheCharactersThatAreBehind) {
  store_characters(3);
  go_down(1);
  go_down(2);  // since the backup was written only the second has moved on, to floor 2
  const std::string last = bytes(), backup = bytes(backup_file_name);
  // Where the checksum that the file holds of each character ahead of them all ends.
  std::array<std::size_t, 3> check_end{};
  for (int slot = 1; slot <= 3; ++slot) {
    // The key CRC GS1 is written with its length of 7. The place counted is just past the comma
    // that ends the value, so a file of at least that size shows the whole check.
    check_end.at(slot - 1) = last.find(',', last.find(fmt::format("7:CRC GS{}", slot))) + 1;
  }
  // The reasoning below rests on this order: the checks stand in slot order, and all of them ahead
  // of the first character.
  ASSERT_TRUE(std::ranges::is_sorted(check_end) && check_end.back() <= last.find("3:GS1"));
  // Those of the backup's characters that the file shows nothing of, by the first of them.
  const char* const perhaps_behind[] = {
      "3 characters come from the backup and may be one save behind: slots 1 to 3.",
      "2 characters come from the backup and may be one save behind: slots 2 and 3.",
      "One character comes from the backup and may be one save behind: slot 3.",
  };
  std::vector<std::size_t> sizes;
  constexpr int cuts = 40;
  // Forty even cuts, from an empty file up to 39 fortieths of it.
  for (int cut = 0; cut < cuts; ++cut) sizes.push_back(last.size() * cut / cuts);
  // For each check, one size that stops a byte short of its end and one that just takes it in,
  // where the message must change.
  for (const std::size_t end : check_end) sizes.insert(sizes.end(), {end - 1, end});

  for (const std::size_t size : sizes) {
    put(last.substr(0, size));
    put(backup, backup_file_name);
    boot();
    EXPECT_EQ(floor_of(1), 2) << size;
    EXPECT_EQ(floor_of(3), 1) << size;
    // How many of the leading checks survive the cut whole. It also picks the message: with 2
    // shown, only slot 3 may be behind, which is entry 2.
    const auto shown =
        std::ranges::count_if(check_end, [size](std::size_t end) { return end <= size; });
    // Once its check is shown, the second character is known to be behind and no longer only
    // perhaps, provided that its record was cut away and the backup's stood in.
    const bool second_behind = shown >= 2 && floor_of(2) == 1;
    // The key GS2 CRC follows the second character's text, so a file that reaches it holds that
    // text whole.
    EXPECT_EQ(floor_of(2), size >= last.find("7:GS2 CRC") ? 2 : 1) << size;
    // With two checks shown and the second's text cut away, two lines speak of the backup: one for
    // slot 3, perhaps behind, and one for slot 2, surely behind. With all three shown only the
    // latter is left.
    EXPECT_EQ(times_told("from the backup"), (shown < 3 ? 1 : 0) + (second_behind ? 1 : 0)) << size;
    if (shown < 3) {
      EXPECT_TRUE(told(perhaps_behind[shown])) << size;
    }
    if (second_behind) {
      EXPECT_TRUE(told("One character comes from the backup, one save behind: slot 2.")) << size;
    }
    EXPECT_TRUE(every_line_fits()) << size;
  }
}

TEST_F(Saves, ACharacterThatNothingVouchesForIsNamed) {
  store_characters(3);
  const std::string old_form = bytes();  // as an older game wrote it, with no check for each one
  go_down(1);
  go_down(2);
  const std::string last = bytes();
  const auto moved_on = [](std::string file, int slot) {  // one bit: floor 2 becomes floor 6
    // The seven bytes of the key as written are stepped over to reach the floor's digit. The
    // record still reads and its floor is a possible one, so only a check can tell that it
    // changed.
    file.at(file.find("5:Floor", file.find(fmt::format("3:GS{}", slot))) + 7) ^= 4;
    return file;
  };
  // The changed floor is shown, with a warning, only where there is nothing better; a whole backup
  // replaces it without a word. In a file without checks no slot can be cleared of the damage, so
  // all three are named. One byte cut from the end leaves each character's check to speak for it.
  const struct {
    const char* damage;
    std::string file;
    bool with_backup;
    std::array<int, 3> floors;
    const char* told;
  } cases[] = {
      {"a bit of the first's floor",
       moved_on(last, 1),
       false,
       {6, 2, 1},
       "The character in slot 1 may be damaged: nothing vouches for it."},
      {"that, with a backup", moved_on(last, 1), true, {2, 2, 1}, nullptr},
      {"a file without checks",
       misspelt(old_form, 2),
       false,
       {1, 1, 1},
       "The characters in slots 1 to 3 may be damaged: nothing vouches for them."},
      {"a file cut short", last.substr(0, last.size() - 1), false, {2, 2, 1}, nullptr},
  };
  for (const auto& damaged : cases) {
    put(damaged.file);
    std::filesystem::remove(path(backup_file_name));
    if (damaged.with_backup) put(last, backup_file_name);
    boot();
    EXPECT_EQ((std::array<int, 3>{static_cast<int>(floor_of(1)), static_cast<int>(floor_of(2)),
                                  static_cast<int>(floor_of(3))}),
              damaged.floors)
        << damaged.damage;
    // Runs for the cases without a message too, so a warning where none is due also fails.
    EXPECT_EQ(told("nothing vouches"), damaged.told != nullptr) << damaged.damage;
    EXPECT_TRUE(damaged.told == nullptr || told(damaged.told)) << damaged.damage;
    EXPECT_TRUE(every_line_fits()) << damaged.damage;
  }
}

TEST_F(Saves, TheBackupNamesNoCharacterThatCannotBeRead) {
  store_characters(3);
  rt::Map top = on_disk();
  top["GS2"] = "torn";
  // Saved as a proper map with the bad text inside, so the backup is whole as a file and only its
  // second character fails to read.
  ASSERT_TRUE(rt::save_map(top, path(backup_file_name)));
  std::filesystem::remove(path());
  boot();
  // Slot 2 is left out of this list and told of as unreadable instead, so the player is not
  // promised a character that the backup cannot give.
  EXPECT_TRUE(told("2 characters come from the backup and may be one save behind: slots 1 and 3."));
  EXPECT_TRUE(told("The character in slot 2 could not be read."));
  EXPECT_FALSE(told("vouches"));
}

TEST_F(Saves, EachCharacterWholeInADamagedFileIsReadFromIt) {
  store_characters(3);
  go_down(1);
  go_down(2);  // the first two on floor 2, the third on floor 1; the backup has the second on 1
  const std::string last = bytes(), backup = bytes(backup_file_name);
  constexpr int unreadable = -1;  // the slot is kept, though its character cannot be read
  const struct {
    const char* damage;
    std::string file;
    // The floors expected with the backup beside the file, and without it. They differ only in the
    // slot that was damaged.
    std::array<int, 3> floors, without_backup;
    const char* told;
  } cases[] = {
      {"one byte short", last.substr(0, last.size() - 1), {2, 2, 1}, {2, 2, 1}, nullptr},
      {"four bytes more", last + "\x01\x02\x03\x04", {2, 2, 1}, {2, 2, 1}, nullptr},
      {"an unprintable byte in the settings",
       with_byte(last, 1, -10, '\x01'),
       {2, 2, 1},
       {2, 2, 1},
       nullptr},
      {"an unprintable byte in the second",
       with_byte(last, 2, 100, '\x01'),
       {2, 1, 1},
       {2, unreadable, 1},
       "One character comes from the backup, one save behind: slot 2."},
      {"a broken escape in the first",
       broken_escape(last, 1),
       {2, 2, 1},
       {unreadable, 2, 1},
       nullptr},
      {"a misread length in the third",
       misread_length(last, 3),
       {2, 2, 1},
       {2, 2, unreadable},
       nullptr},
  };
  // Gives 0 for an empty slot, -1 for one that is taken but cannot be read, and the floor
  // otherwise, so a lost slot and a damaged character are told apart.
  const auto floors = [] {
    std::array<int, 3> floor{};
    for (int slot = 1; slot <= 3; ++slot) {
      if (!slot_taken(slot)) continue;
      floor.at(slot - 1) = read_slot(slot) ? static_cast<int>(floor_of(slot)) : unreadable;
    }
    return floor;
  };
  for (const auto& damaged : cases) {
    // The same damage is tried both ways: with the backup another copy can step in, and without it
    // the slot must still be kept.
    for (const bool with_backup : {true, false}) {
      for (const std::string& name : rt::find_files(path("GAMESAVE_unreadable*"))) {
        std::filesystem::remove(path(name.c_str()));
      }
      put(damaged.file);
      std::filesystem::remove(path(backup_file_name));
      if (with_backup) put(backup, backup_file_name);
      boot();
      EXPECT_TRUE(told("The save file could not be read.")) << damaged.damage;
      EXPECT_EQ(floors(), with_backup ? damaged.floors : damaged.without_backup)
          << damaged.damage << (with_backup ? "" : ", without a backup");
      // Where the backup's copy is as new as the damaged one, as with the first and third
      // characters, its use is not mentioned.
      EXPECT_EQ(told("from the backup"), with_backup && damaged.told != nullptr) << damaged.damage;
      EXPECT_TRUE(!with_backup || damaged.told == nullptr || told(damaged.told)) << damaged.damage;
    }
  }
}

TEST_F(Saves, ACharacterThatCannotBeReadKeepsItsSlotAndItsTextAsItWasRead) {
  store_characters(3);
  go_down(1);
  go_down(2);  // the file has the second on floor 2, the backup on floor 1
  const std::string last = bytes(), backup = bytes(backup_file_name);
  // Where in the second character's text a byte is changed, which is as far into the text as it
  // stands in the file: no letter ahead of either place is written as an escape.
  using Where = std::size_t (*)(std::string_view text);
  const Where in_the_name = [](std::string_view text) { return text.find("Adventurer"); };
  const Where at_the_opening = [](std::string_view) { return std::size_t{0}; };
  const struct {
    const char* where_told;
    Where where;
    char byte;
  } damages[] = {
      {"in the name", in_the_name, '\x01'},
      {"in the name", in_the_name, '\xB2'},
      {"in the name", in_the_name, '%'},
      {"at the opening", at_the_opening, '\x01'},  // where a % would begin an escape that reads
      {"at the opening", at_the_opening, '\xB2'},
  };
  // Takes its text by value, so the stored originals stay whole for the next round.
  const auto changed = [](std::string bytes, std::size_t at, char byte) {
    bytes.at(at) = byte;
    return bytes;
  };
  const auto broken = [&](const std::string& file, Where where, char byte) {
    // Skips the five bytes of the key and then the length up to its colon, which brings it to the
    // first byte of the character's text.
    const std::size_t text = file.find(':', file.find("3:GS2") + 5) + 1;
    return changed(file, text + where(std::string_view(file).substr(text)), byte);
  };
  const auto text_of = [](const std::string& file) {
    return rt::decode_map_file(file).value().at("GS2").text();
  };
  const struct {
    const char* damage;
    bool file_damaged, backup_damaged, no_save;
  } places[] = {
      {"the file, without a backup", true, false, false},
      {"both files", true, true, false},
      {"the backup, with the file gone", false, true, true},
  };
  for (const auto& [where_told, where, byte] : damages) {
    for (const auto& place : places) {
      // The byte is printed as a number, since two of the three are not printable: 1, 37 for the
      // percent sign, and -78 where char is signed.
      const std::string told_of =
          fmt::format("{} {}, in {}", static_cast<int>(byte), where_told, place.damage);
      for (const std::string& name : rt::find_files(path("GAMESAVE_unreadable*"))) {
        std::filesystem::remove(path(name.c_str()));
      }
      std::filesystem::remove(path(backup_file_name));
      put(place.file_damaged ? broken(last, where, byte) : last);
      if (place.backup_damaged) put(broken(backup, where, byte), backup_file_name);
      if (place.no_save) std::filesystem::remove(path());
      // The whole text from the file that the character will come from: the backup where the save
      // is gone, otherwise the save.
      const std::string read = text_of(place.no_save ? backup : last);
      // What must be kept is the damaged text just as it was read, with the one byte changed and
      // nothing dropped or mended.
      const std::string kept = changed(read, where(read), byte);

      // Choosing writes both files, so what is left of slot 2 has to pass through the game's
      // memory and out again without being understood.
      boot().choose("Bard");
      EXPECT_TRUE(told("The character in slot 2 could not be read.")) << told_of;
      // Slot 2 counts as taken though it cannot be read, so the new character must not be put
      // there.
      EXPECT_EQ(progress().Save_Index, 4) << told_of;
      for (const rt::Map& file : {on_disk(), rt::load_map(path(backup_file_name)).map}) {
        EXPECT_TRUE(file.at("GS2") == kept) << told_of;  // not printed: it is long
        EXPECT_TRUE(file.contains("GS1") && file.contains("GS3")) << told_of;
      }
      boot();
      EXPECT_TRUE(slot_taken(2) && !read_slot(2)) << told_of;
      EXPECT_TRUE(read_slot(1) && read_slot(3) && read_slot(4)) << told_of;
    }
  }
}

TEST_F(Saves, WhatIsLeftOfACharacterGivesWayToACopyThatStillReads) {
  store_characters(3);
  go_down(2);  // the file has the second on floor 2, the backup on floor 1
  const std::string last = bytes();
  rt::Map older = rt::load_map(path(backup_file_name)).map;
  // Both checks of slot 2 go, the one ahead of the characters and the one that follows its text,
  // so nothing in the backup can confirm this copy.
  older.erase(slot_check_key(2));  // as an older game kept it
  older.erase(slot_lead_check_key(2));
  // The damage to slot 1 breaks the check of the backup as a whole, which could otherwise have
  // spoken for slot 2.
  put(misspelt(rt::encode_map_file(older), 1), backup_file_name);
  put(with_byte(last, 2, 100, '\x01'));
  boot();
  // A copy that reads, though nothing confirms it, is preferred to newer text that cannot be read.
  // The warning below goes with that choice.
  EXPECT_EQ(floor_of(2), 1);
  EXPECT_TRUE(told("One character comes from the backup, one save behind: slot 2."));
  EXPECT_TRUE(told("The character in slot 2 may be damaged: nothing vouches for it."));
}

TEST_F(Saves, ANameLikeAKeyInADamagedFileIsNoCharacter) {
  store_characters(2);
  rt::Map top = on_disk();
  rt::Map second = record_from_text(top.at("GS2").text()).value();
  // Written into the record's text this looks just like the key of slot 5, and would mislead a
  // reader that merely searched a damaged file for keys.
  second[Field::player_name] = "GS5";
  top["GS2"] = rt::to_text(second);
  write(top);
  // The file has to be damaged, so that the game must pick out the characters one by one.
  put(misspelt(bytes(), 1));
  boot();
  EXPECT_EQ(read_slot(2).value().at(Field::player_name), "GS5");
  EXPECT_FALSE(slot_taken(5));
}

TEST_F(Saves, AFileCutShortWithoutABackupKeepsTheSlotsThatItsChecksShow) {
  store_characters(3);
  go_down(1);  // which writes the checks ahead of the characters
  const std::string last = bytes();
  const struct {
    const char* cut;
    // 300 bytes past a key falls within that character's text. 5 bytes past it is the end of the
    // key itself, with nothing of the text left.
    std::size_t size;
    std::array<bool, 3> readable;
  } cases[] = {
      {"in the first character", last.find("3:GS1") + 300, {false, false, false}},
      {"in the second character", last.find("3:GS2") + 300, {true, false, false}},
      {"after the second character's key", last.find("3:GS2") + 5, {true, false, false}},
  };
  for (const auto& cut : cases) {
    std::filesystem::remove(path(backup_file_name));
    put(last.substr(0, cut.size));
    boot().choose("Bard");
    // Three slots are known from the checks alone, even with two of the characters wholly cut
    // away, so the new one goes to slot 4.
    EXPECT_EQ(progress().Save_Index, 4) << cut.cut;
    for (int slot = 1; slot <= 3; ++slot) {
      // The slots must also be in the file just written, or the next start would count them as
      // free.
      EXPECT_TRUE(on_disk().contains(slot_key(slot))) << cut.cut << ", slot " << slot;
      EXPECT_EQ(told(fmt::format("The character in slot {} could not be read.", slot)),
                !cut.readable.at(slot - 1))
          << cut.cut << ", slot " << slot;
    }
  }
}

TEST_F(Saves, AnOldFileBrokenInOneCharacterStillShowsTheOthers) {
  store_characters(3);  // as an older game wrote it, with no check for each character
  const std::string stored = bytes();
  // A backup that holds the first alone, under another name.
  const std::string renamed = misspelt(rt::to_text(rt::Map{{"GS1", on_disk().at("GS1")}}), 1);
  for (const std::string& file :
       {with_byte(stored, 2, 100, '\x01'), broken_escape(stored, 2), misread_length(stored, 2)}) {
    put(file);
    std::filesystem::remove(path(backup_file_name));
    boot();
    EXPECT_TRUE(read_slot(1) && read_slot(3));
    EXPECT_TRUE(slot_taken(2) && !read_slot(2));
    EXPECT_TRUE(told("The character in slot 2 could not be read."));
    EXPECT_FALSE(told("from the backup"));

    // Nothing vouches for the file's copy of a slot that a whole backup holds too.
    ASSERT_TRUE(rt::save_map(rt::map_from_text(renamed).value(), path(backup_file_name)));
    boot();
    EXPECT_EQ(read_slot(1).value().at(Field::player_name), "Unattractive Edventurer");
    EXPECT_TRUE(read_slot(3));
    EXPECT_TRUE(told("One character comes from the backup, one save behind: slot 1."));
  }
}

TEST_F(Saves, AnOldFileWithOneDamagedRecordStillShowsEveryCharacter) {
  store_characters(2);  // as an older game wrote it, with no check for each character
  put(misspelt(bytes(), 1));
  boot();
  EXPECT_TRUE(told("could not be read"));
  // The damaged name is shown as it stands: with only one check for the whole file, nothing tells
  // which character was hit, and dropping one could lose a good one.
  EXPECT_EQ(read_slot(1).value().at(Field::player_name), "Unattractive Edventurer");
  EXPECT_EQ(read_slot(2).value().at(Field::player_name), "Unattractive Adventurer");
}

TEST_F(Saves, ADamagedBackupThatStoodInIsKeptBeforeItIsWrittenOver) {
  store_characters(2);
  go_down(1);
  const std::string file = misspelt(bytes(), 2);
  // Half the backup is cut away, so neither file is whole and each may hold something the other
  // lacks.
  const std::string backup = bytes(backup_file_name).substr(0, bytes(backup_file_name).size() / 2);
  put(file);
  put(backup, backup_file_name);
  boot();
  EXPECT_TRUE(told("The backup could not be read."));
  // This save writes over both damaged files, which is why copies of both must have been set aside
  // by then.
  go_down(1);

  std::vector<std::string> kept;
  for (const std::string& name : rt::find_files(path("GAMESAVE_unreadable*"))) {
    kept.push_back(bytes(name.c_str()));
  }
  EXPECT_EQ(kept.size(), 2);
  // The copies are counted by contents, so the test does not depend on which file got which name.
  EXPECT_EQ(std::ranges::count(kept, file), 1);
  EXPECT_EQ(std::ranges::count(kept, backup), 1);
}

TEST_F(Saves, PointsAndSettingsOutliveADamagedFileThatHasNoWholeBackup) {
  store_characters(1);
  rt::Map top = on_disk();
  top["SALDOR"] = 7.5;
  top[static_cast<int>(Setting::volume)] = 0.25;
  write(top);
  const std::string stored = bytes();
  for (const char* backup : {"", "MAP1 0\nM1,"}) {  // none, or one that is damaged too
    // The damage lies within a character's text, while the points and the volume stand outside it
    // and can still be read from the same file.
    put(misspelt(stored, 1));
    std::filesystem::remove(path(backup_file_name));
    if (*backup != '\0') put(backup, backup_file_name);
    boot();
    EXPECT_EQ(progress().Saldor, 7.5) << backup;
    EXPECT_EQ(settings().SETTING[Setting::volume], 0.25) << backup;
    EXPECT_TRUE(slot_taken(1)) << backup;
  }
}

TEST_F(Saves, AFileDamagedInPlayIsSetAsideAndTheOtherCharactersAreKept) {
  store_characters(3);
  RunningGame& game = boot();
  game.start_slot(1);
  const rt::Map before = on_disk();
  const std::string torn = bytes().substr(0, bytes().size() / 2);
  // The game read the file whole at its start, so it still has the other two characters in memory
  // to write back.
  put(torn);
  game.leave_by(Exit::stairs_down);

  EXPECT_TRUE(told("damaged during play") && told("Kept as GAMESAVE_unreadable.dat."));
  EXPECT_TRUE(bytes("GAMESAVE_unreadable.dat") == torn);
  EXPECT_EQ(on_disk().at("GS2"), before.at("GS2"));
  EXPECT_EQ(on_disk().at("GS3"), before.at("GS3"));
  EXPECT_NE(on_disk().at("GS1"), before.at("GS1"));
  // The torn file must not become the backup. In its place goes the state from before this save,
  // with slot 1 as it was.
  EXPECT_EQ(rt::load_map(path(backup_file_name)).map.at("GS1"), before.at("GS1"));
}

TEST_F(Saves, ABackupDamagedInPlayThatCannotBeSetAsideFailsTheSaveAndSaysSo) {
  store_characters(2);
  RunningGame& game = boot();
  game.start_slot(1);
  const std::string stored = bytes(), torn = stored.substr(0, stored.size() / 2);
  put(torn, backup_file_name);
  // Under the limit the copy of the torn backup cannot be written either, so the save has to stop
  // before it replaces anything.
  under_a_file_size_limit([&] { game.leave_by(Exit::stairs_down); });

  EXPECT_TRUE(told("The backup was damaged during play."));
  EXPECT_TRUE(told("The game could not be saved.") && told("File too large"));
  // Neither file may change: the save is still the good one, and the torn backup is not yet kept
  // anywhere else.
  EXPECT_TRUE(bytes() == stored && bytes(backup_file_name) == torn);
  EXPECT_TRUE(progress().save_behind);
}

TEST_F(Saves, AFileThatMayNotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
  if (shut_to_others()) GTEST_SKIP() << *shut_to_others();
  store_characters(2);
  std::filesystem::remove(path(backup_file_name));
  const std::string stored = bytes();
  // The folder itself is open to the ordinary user, so a refusal can only come from the file.
  hand_to_nobody(path().parent_path());
  const auto untouched = [&] {
    EXPECT_TRUE(bytes() == stored);
    // The pattern takes in the backup and whatever is set aside, as neither may appear for a file
    // that could not be read.
    EXPECT_THAT(rt::find_files(path("GAMESAVE_*")), testing::IsEmpty());
  };

  ASSERT_EQ(chmod(path().c_str(), 0), 0);
  EXPECT_TRUE(as_nobody([&] {
    RunningGame& game = boot();
    EXPECT_TRUE(told("The save file cannot be read.") && told("Permission denied"));
    game.start("Bard");
    game.run_until([] { return flow().meta_pic_saved; });
    game.leave_by(Exit::stairs_down);
    // The folder would let a new file take the old one's place, so this refusal is the game's own
    // choice and not the system's.
    EXPECT_TRUE(told("Not saved: the save cannot be read."));
  }));
  untouched();
  EXPECT_THAT(rt::find_files(path("*.png")), testing::IsEmpty());

  // In this second part the user owns the save and may read it at the start; the right to read is
  // taken away only during play.
  hand_to_nobody(path());
  ASSERT_EQ(chmod(path().c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_TRUE(as_nobody([&] {
    RunningGame& game = boot();
    game.start_slot(1);
    ASSERT_EQ(chmod(path().c_str(), 0), 0);
    game.leave_by(Exit::stairs_down);
    EXPECT_TRUE(told("The save file cannot be read.") && told("Permission denied"));
  }));
  untouched();

  // A backup that may not be read may hold the only good copy of a damaged file.
  put(stored.substr(0, stored.size() / 2));
  put(stored, backup_file_name);
  ASSERT_EQ(chmod(path(backup_file_name).c_str(), 0), 0);
  EXPECT_TRUE(as_nobody([&] {
    RunningGame& game = boot();
    EXPECT_TRUE(told("The backup cannot be read.") && told("Permission denied"));
    game.start("Bard");
    game.leave_by(Exit::stairs_down);
    EXPECT_TRUE(told("Not saved: the save cannot be read."));
  }));
  EXPECT_TRUE(bytes(backup_file_name) == stored);
}

TEST_F(Saves, ASaveAndAPictureThatAreLinksAreWrittenThroughThem) {
  store_characters(1);
  const std::filesystem::path elsewhere = path("elsewhere");
  std::filesystem::create_directory(elsewhere);
  std::filesystem::rename(path(), elsewhere / save_file_name);
  // A relative link is followed from the folder that it stands in and not from the working folder,
  // so the game has to resolve it that way before it writes.
  std::filesystem::create_symlink(std::filesystem::path("elsewhere") / save_file_name, path());
  ASSERT_TRUE(rt::save_png(rt::Image(64, 64), elsewhere / "sav_1.png"));
  std::filesystem::create_symlink(elsewhere / "sav_1.png", path("sav_1.png"));
  struct stat blank {};
  // Notes which file the blank picture is, to be compared with the one that stands there after
  // play.
  ASSERT_EQ(stat((elsewhere / "sav_1.png").c_str(), &blank), 0);

  RunningGame& game = boot();
  game.start_slot(1);
  game.run_until([] { return flow().meta_pic_saved; });
  game.leave_by(Exit::stairs_down);
  EXPECT_TRUE(std::filesystem::is_symlink(path()) &&
              std::filesystem::is_symlink(path("sav_1.png")));
  boot();
  EXPECT_EQ(floor_of(1), 2);
  struct stat taken {};
  ASSERT_EQ(stat((elsewhere / "sav_1.png").c_str(), &taken), 0);
  // Another inode means that a new file took the place of the blank one behind the link, and that
  // the blank was not simply left there.
  EXPECT_NE(taken.st_ino, blank.st_ino) << "a new picture";
}

TEST_F(Saves, ASaveThatIsGoneLeavesItsCharactersInTheBackup) {
  store_characters(2);
  go_down(1);
  go_down(2);
  const std::string backup = bytes(backup_file_name);  // slot 1 on floor 2, slot 2 on floor 1
  const auto link_to = [this](const char* target) {
    std::filesystem::remove(path());
    std::filesystem::create_symlink(target, path());
  };
  const struct {
    const char* loss;
    std::function<void()> lose;
    // Floor 2 where the game could write a new save, and 1 where the save was a link left as it
    // is, so that the trip down was not kept.
    int second_floor;  // once the second character has gone down again
  } cases[] = {
      {"deleted", [this] { std::filesystem::remove(path()); }, 2},
      // Left as it is, and so written nowhere that run.
      {"a link to a file that is gone", [&] { link_to("gone.dat"); }, 1},
      {"a link into a folder that is gone", [&] { link_to("gone/GAMESAVE.dat"); }, 1},
      {"an empty file, set aside at an earlier start", [this] { put(""), boot(); }, 2},
      {"a folder, set aside at an earlier start",
       [this] {
         std::filesystem::remove(path());
         std::filesystem::create_directory(path());
         boot();
       },
       2},
  };
  for (const auto& gone : cases) {
    std::filesystem::remove(path());
    // Where the dangling link would have led, cleared so that the link dangles in its own round
    // whatever happened before.
    std::filesystem::remove(path("gone.dat"));
    for (const std::string& name : rt::find_files(path("GAMESAVE_unreadable*"))) {
      // remove_all, because in one case it is a folder that is set aside.
      std::filesystem::remove_all(path(name.c_str()));
    }
    put(backup, backup_file_name);
    gone.lose();

    // In the last two cases an earlier start has already moved the bad entry away, so this one
    // finds no save at all and must still turn to the backup.
    boot();
    EXPECT_TRUE(told("The save file is missing.") &&
                told("2 characters come from the backup and may be one save behind: slots 1 "
                     "and 2."))
        << gone.loss;
    go_down(2);
    boot();
    EXPECT_EQ(floor_of(1), 2) << gone.loss;
    EXPECT_EQ(floor_of(2), gone.second_floor) << gone.loss;
  }
}

TEST_F(Saves, ABackupThatMayNotBeReadIsNotWrittenOver) {
  if (shut_to_others()) GTEST_SKIP() << *shut_to_others();
  store_characters(2);
  go_down(1);
  const std::string stored = bytes(), backup = bytes(backup_file_name);
  // The folder and the save are handed over too, so that the closed backup is the only thing that
  // stands in the way.
  hand_to_nobody(path().parent_path());
  hand_to_nobody(path());
  hand_to_nobody(path(backup_file_name));
  ASSERT_EQ(chmod(path(backup_file_name).c_str(), 0), 0);
  EXPECT_TRUE(as_nobody([&] {
    RunningGame& game = boot();
    EXPECT_TRUE(told("The backup cannot be read.") && told("Permission denied"));
    game.start_slot(2);
    game.leave_by(Exit::stairs_down);
    EXPECT_TRUE(told("Not saved: the save cannot be read."));
  }));
  // The save could have been written by itself, but only together with a backup, so it must stay
  // as it was.
  EXPECT_TRUE(bytes() == stored);
  EXPECT_TRUE(bytes(backup_file_name) == backup);
}

TEST_F(Saves, AFolderWhereTheBackupGoesIsMovedOutOfTheWay) {
  store_characters(2);
  std::filesystem::remove(path(backup_file_name));
  // With something inside it the folder cannot simply be removed or renamed over; it has to be
  // moved away whole.
  std::filesystem::create_directories(path(backup_file_name) / "inside");
  const std::string before = bytes();
  go_down(1);
  EXPECT_TRUE(told("Kept as GAMESAVE_unreadable.dat."));
  EXPECT_TRUE(std::filesystem::is_directory(path("GAMESAVE_unreadable.dat") / "inside"));
  // Once the name is free, the backup is the save as it stood before the trip down.
  EXPECT_TRUE(bytes(backup_file_name) == before);
  EXPECT_EQ(floor_in(on_disk(), 1), 2);
}

TEST_F(Saves, AnUnreadableSlotKeepsItsPlaceAndARecordGoesBackWhereItWasRead) {
  store_characters(3);  // each of them claims slot 1
  rt::Map top = on_disk();
  top["GS2"] = "torn";
  write(top);

  RunningGame& game = boot();
  EXPECT_TRUE(told("slot 2"));
  // No row is offered for the unreadable slot, though the slot itself stays taken.
  EXPECT_EQ(find_saved_row(2), std::nullopt);
  game.start_slot(3);
  // The record itself says slot 1. The slot it was read from must win, or this save would go over
  // the first character.
  EXPECT_EQ(progress().Save_Index, 3);
  game.leave_by(Exit::stairs_down);
  boot().choose("Bard");
  // Slot 2 cannot be read but is not free, so the new character comes after slot 3.
  EXPECT_EQ(progress().Save_Index, 4);
  EXPECT_EQ(on_disk().at("GS1"), top.at("GS1"));
  EXPECT_EQ(on_disk().at("GS2"), "torn");
  EXPECT_EQ(read_slot(3).value().at(Field::floor), 2);
}

TEST_F(Saves, AnEleventhCharacterIsToldAndGetsNoPicture) {
  store_characters(save_slots);
  const rt::Map before = on_disk();
  RunningGame& game = boot();
  game.start();
  game.run_until([] { return flow().meta_pic_saved; });
  game.leave_by(Exit::stairs_down);
  EXPECT_TRUE(told("not saved"));
  // 0 stands for a character without a slot, so the stairs have no record of it to write.
  EXPECT_EQ(progress().Save_Index, 0);
  EXPECT_THAT(rt::find_files(path("*.png")), testing::IsEmpty());
  EXPECT_THAT(on_disk(), testing::IsSupersetOf(before));
  // The stairs still wrote the file: the points in it belong to no character and are kept even
  // when the character is not.
  EXPECT_EQ(on_disk().at("SALDOR"), 1);
}

TEST_F(Saves, OnlySoundSettingsAreTaken) {
  boot();
  // Starts from the settings as the game holds them and changes the volume alone, so an intruding
  // value in any other place shows up.
  auto expected = settings().SETTING;
  expected[Setting::volume] = 0.75;
  // Only the first pair is acceptable. The rest try a text, an infinity, NaN, a key that is no
  // whole number, keys past either end, and points given as text.
  write(
      {{4, 0.75}, {0, "1"}, {1, HUGE_VAL}, {2, NAN}, {2.5, 1}, {30, 1}, {-1, 1}, {"SALDOR", "x"}});
  boot();
  EXPECT_EQ(settings().SETTING, expected);
  // The setting must also reach the sound itself and not merely be stored.
  EXPECT_EQ(rt::audio().master_gain(), 0.75);
  EXPECT_EQ(progress().Saldor, 0);
}

TEST_F(Saves, ARecordIsCheckedWhenItIsRead) {
  boot().choose("Archer");
  const rt::Map sound = read_slot(1).value();
  // Changes one field of a record that is known to pass, so a refusal can only be due to that
  // field.
  const auto with = [&sound](const rt::Value& field, const rt::Value& value) {
    rt::Map record = sound;
    record[field] = value;
    return record_from_text(rt::to_text(record));
  };
  const std::pair<const char*, rt::Value> faults[] = {
      {Field::type, 5},
      {Field::floor, 0},
      {Field::floor, 1.5},
      {Field::seed, 1e300},
      {Field::offhand, 6},
      {Field::last_exit, "down"},
      {Field::mana, NAN},
      {Field::player_name, 3},
      {Field::head, 1e30},
      {Field::inventory, packed_grid(7, -1)},
      {Field::counts, packed_grid(6, -3)},
      {Field::counts, "not packed"},
      {Field::real_items, "Empty"},
      {"Determinants Save", {}},
  };
  // One wrong field is enough for the whole record to be refused: the result is empty, not a
  // record with that field left out.
  for (const auto& [field, value] : faults) EXPECT_FALSE(with(field, value)) << field;

  // These two are mended and not refused: mana a little below zero becomes 0, and health that is
  // no number becomes 100.
  EXPECT_EQ(with(Field::mana, -0.5).value().at(Field::mana), 0);
  EXPECT_EQ(stats_from_map(with(static_cast<int>(Stat::health), NAN).value())[Stat::health], 100);
}

TEST_F(Saves, EveryItemPassesTheCheckAndComesBackAsItWas) {
  boot().choose("Bard");
  rt::Map record = read_slot(1).value();
  // Walks a copy of the map, because create_item adds records to the real one during the loop.
  for (const auto& [key, definition] : ItemMap(item_map())) {
    if (key.is_copy()) continue;
    Inventory_Wipe(Inventory());
    Inventory()[Bag::hotbar(1)].stack = {key, 1};
    // The second cell holds a copy made from the item, which has a record of its own to store.
    // Scrolls are tried only as they are.
    if (!key.is_scroll()) Inventory()[Bag::hotbar(2)].stack = {create_item(key), 1};
    const auto bag = belongings();
    // Replaces only the belongings in a record that passes, so a refusal below points to this
    // item.
    store_inventory(record, Inventory(), item_map());
    const std::optional<rt::Map> read = record_from_text(rt::to_text(record));
    ASSERT_TRUE(read) << get_item_name(key);
    load_inventory(*read, Inventory(), item_map());
    EXPECT_TRUE(belongings() == bag) << get_item_name(key);
  }
}

TEST_F(Saves, SpritesAreStoredByNameAndOneThatIsGoneLeavesAGap) {
  boot().choose("Archer");
  const rt::Map stored = read_slot(1).value();
  EXPECT_EQ(stored.at(Field::head), "archer_head_spr");
  // The running game holds the sprite's number while the file holds its name, so a stored
  // character does not depend on how the sprites are numbered.
  EXPECT_EQ(progress().PLAYERMAP.at(Field::head), rt::number_of(Spr::archer_head_spr));

  Inventory()(0, 1).stack = {Scroll::sacred_knowledge, 1};
  Grid<rt::Value> keys = grid_make_readable_sprites(Inventory(), item_map()).keys;
  EXPECT_EQ(keys(0, 1), 10007);
  EXPECT_EQ(keys[Bag::hotbar(1)], "Sturdy_Bow_spr0");
  EXPECT_EQ(keys[Bag::hotbar(2)], "Arrow_spr");
  // A name that no sprite has, as when a stored item's sprite no longer exists.
  keys[Bag::hotbar(2)] = "Forgotten_spr";
  // The unknown name leaves an empty cell and raises no error, so the rest of the bag can still be
  // read.
  EXPECT_EQ(grid_unconvert_sprites(keys)[Bag::hotbar(2)], Item::none);
}

}  // namespace
}  // namespace mv
