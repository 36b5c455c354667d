#include <cstdint>
#include <cstdlib>

#include "baked_options.h"
#include "core/text/packing.h"
#include "effects/messages.h"
#include "items/definitions.h"
#include "items/equipment.h"
#include "items/scroll_schedule.h"
#include "runtime/data/text_form.h"
#include "runtime/files.h"
#include "runtime/runtime.h"
#include "title/character_record.h"
#include "title/classes.h"
#include "title/record_fields.h"
#include "title/save_file.h"
#include "title/save_start.h"
#include "title/storable.h"

namespace mv {
namespace {

/// The game's state, made once. The sound record is a Bard's, who carries the fewest unique
/// items: every record check unpacks each of them.
struct Booted {
  Booted() {
    item_map() = SSDefine_Item_Map();
    SSDefine_Playermaps();
    bard = Player_Map(CharacterClass::bard);
    Generate_Determinants(bard);
  }

  rt::Runtime runtime{rt::test::baked_options()};
  Game game;
  rt::Map bard;
};

/// Whatever passes the check can be played, and is still readable once it has been saved again.
void play(std::optional<rt::Map> record) {
  if (!record) return;
  map_load_game(*record);
  load_edit_log(*record);
  Equipment_Stats();
  map_save_game(*record);
  if (!record_from_text(rt::to_text(*record))) std::abort();
}

/// What a start makes of a save file, and of its backup if the file fails its check: it takes
/// the settings, and the title lists and continues each character.
void start_with(const rt::StoredMap& file, const rt::StoredMap& backup) {
  save_file().GAMESAVE = read_save({.stored = file}, {.stored = backup}).GAMESAVE;
  Load_Settings();
  for (int slot = 1; slot <= save_slots; ++slot) play(read_slot(slot));
  message_log().message_list.clear();  // it would pile up over the runs
}

/// The input as the text of a whole save file, and as that of a damaged one whose characters are
/// checked one by one, with the whole one as its backup.
void try_as_file(std::string_view text) {
  const std::optional<rt::Map> top = rt::map_from_text(text);
  const rt::StoredMap whole = top ? rt::stored_map(rt::encode_map_file(*top)) : rt::StoredMap{};
  if (top) start_with(whole, {});
  start_with(rt::stored_map("MAP1 damaged\n" + std::string(text)), whole);
}

/// Changed bytes seldom survive unpacking, so the input is also packed into a field of a sound
/// record. The record check is left to the field's own check, since the check of the whole record
/// would only repeat that on the sound fields, at many times the cost.
void try_as_packed_fields(std::string_view text, const rt::Map& sound) {
  constexpr std::size_t longest_item_record = 1024;  // longer maps are tried as files and records
  const auto try_with = [&sound](const rt::Value& field, const rt::Value& value) {
    rt::Map record = sound;
    record[field] = value;
    if (holds_sound_inventory(record)) play(std::move(record));
  };
  if (text.starts_with('G')) {
    const std::string packed = string_compress(text).value();
    try_with(Field::inventory, packed);
    try_with(Field::counts, packed);
  } else if (text.starts_with('L')) {
    try_with(Field::edit_log(1), string_compress(text).value());
  } else if (text.starts_with('M') && text.size() <= longest_item_record) {
    rt::Map copies = rt::map_from_text(sound.at(Field::real_items).text()).value();
    copies.begin()->second = string_compress(text).value();
    try_with(Field::real_items, rt::to_text(copies));
  }
}

}  // namespace
}  // namespace mv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const mv::Booted booted;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  mv::try_as_file(text);
  mv::play(mv::record_from_text(text));
  mv::try_as_packed_fields(text, booted.bard);
  return 0;
}
