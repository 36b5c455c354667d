#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "runtime/data/value.h"

namespace mv {

/// How a floor was left. The numbers are stored in the character record.
enum class Exit { none = -1, east, north, west, south, stairs_up, stairs_down };

/// The numbers are stored in the character record.
enum class CharacterClass { none = -1, archer, warlock, treasure_hunter, warrior, bard };

/// Where the run stands.
struct Progress {
  std::int64_t seed = 0;  ///< the run seed
  int floor_level = 1;
  int max_depth = 1;  ///< the deepest floor since the program started
  int checkpoint = 1;
  Exit last_exit = Exit::none;
  double Saldor = 0;  ///< points: one for a new depth, half for a level

  rt::Map PLAYERMAP;       ///< the live character record; empty before a run
  int Save_Index = 0;      ///< its save slot, from 1; 0 while it has none
  bool save_read = false;  ///< a floor start has made sure that the record is stored
  /// The last save failed or was refused: the disk holds an earlier floor, and so does the picture
  /// of the slot, which is not taken until a save succeeds.
  bool save_behind = false;
};
inline Progress& progress() { return run_state<Progress>(); }

/// What the player's character keeps outside its stats.
struct Character {
  static constexpr double full_sanity = 100;
  static constexpr double full_mana = 100;
  static constexpr double first_exp_max = 10;
  static constexpr double exp_max_per_level = 5;

  std::string playername = "Unattractive Adventurer";
  std::string guild_name = "Morvane";
  CharacterClass player_charactor = CharacterClass::none;

  double player_health = 100;   ///< what the HUD starts from; the real health is a stat
  double sanity = full_sanity;  ///< below 0 the player dies; not the darkness meter
  double mana = full_mana;
  double EXP = 0;
  double EXP_MAX = first_exp_max;
  int level = 1;
  int combo = 0;  ///< hits in a row without being hit
  int hearts = 10;
  int offhand = 1;           ///< the chosen hotbar column, 1 to 4
  bool holding_fire = true;  ///< a toss may take from the player's things; set on every floor
  bool player_dead = false;
};
inline Character& character() { return run_state<Character>(); }

/// Seeds the game's generator with the run seed plus the floor number.
void Set_Seed();

}  // namespace mv
