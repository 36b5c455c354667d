#include <cstdint>
#include <cstdlib>

#include "baked_options.h"
#include "core/text/packing.h"
#include "items/definitions.h"
#include "items/equipment.h"
#include "items/scroll_schedule.h"
#include "runtime/data/text_form.h"
#include "runtime/runtime.h"
#include "title/character_record.h"
#include "title/classes.h"
#include "title/record_fields.h"
#include "title/save_file.h"

namespace mv {
namespace {

struct Booted {
  Booted() {
    item_map() = SSDefine_Item_Map();
    SSDefine_Playermaps();
    archer = Player_Map(CharacterClass::archer);
    Generate_Determinants(archer);
  }

  rt::Runtime runtime{rt::test::baked_options()};
  Game game;
  rt::Map archer;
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

void try_as_file(std::string_view text) {
  save_file().GAMESAVE = rt::map_from_text(text).value_or(rt::Map{});
  Load_Settings();
  for (int slot = 1; slot <= save_slots; ++slot) play(read_slot(slot));
}

/// Changed bytes seldom survive unpacking, so the input is also packed into a sound record.
void try_as_packed_fields(std::string_view text, const rt::Map& sound) {
  const std::string packed = string_compress(text);
  const auto try_with = [&sound](const rt::Value& field, const rt::Value& value) {
    rt::Map record = sound;
    record[field] = value;
    play(record_from_text(rt::to_text(record)));
  };
  if (text.starts_with('G')) {
    try_with(Field::inventory, packed);
    try_with(Field::counts, packed);
  } else if (text.starts_with('L')) {
    try_with(Field::edit_log(1), packed);
  } else if (text.starts_with('M')) {
    rt::Map copies = rt::map_from_text(sound.at(Field::real_items).text()).value();
    for (auto& [key, record] : copies) record = packed;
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
  mv::try_as_packed_fields(text, booted.archer);
  return 0;
}
