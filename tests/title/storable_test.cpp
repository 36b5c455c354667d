#include "title/storable.h"
#include "core/text/packing.h"
#include "items/scroll_schedule.h"
#include "items/stored_record.h"
#include "runtime/data/text_form.h"
#include "runtime/graphics/sprites.h"
#include "title/character_record.h"
#include "title/fixture.h"
#include "title/record_fields.h"

namespace mv {
namespace {

rt::Map unpacked_map(const rt::Value& packed) {
  return rt::map_from_text(string_decompress(packed.text()).value()).value();
}
std::string packed_map(const rt::Map& map) { return string_compress(rt::to_text(map)).value(); }

/// The map with that text field grown or shrunk until the map's text is `length` characters long.
rt::Map padded_to(rt::Map map, const char* field, std::size_t length) {
  for (int tries = 0; tries < 3 && rt::to_text(map).size() != length; ++tries) {
    std::string text = map.at(field).text();
    text.resize(text.size() + length - rt::to_text(map).size(), 'x');
    map[field] = std::move(text);
  }
  return map;
}

rt::Map stored_copies(const rt::Map& record) {
  return rt::map_from_text(record.at(Field::real_items).text()).value();
}
/// The fields of the first unique copy that a record stores.
rt::Map first_copy(const rt::Map& record) {
  return unpacked_map(stored_copies(record).begin()->second);
}

class StoredRecords : public PlayersFolder {
 protected:
  /// A save that holds only a new Bard, as changed by `change`, and no backup to stand in for it.
  template <class Change>
  void store_bard(Change change) {
    close_game();
    std::filesystem::remove(path());
    boot().choose("Bard");
    close_game();
    rt::Map record = rt::map_from_text(on_disk().at(slot_key(1)).text()).value();
    change(record);
    std::filesystem::remove(path(backup_file_name));
    write({{slot_key(1), rt::to_text(record)}});
  }

  /// What the save file holds of the Bard, after it has gone down a floor if it could be read.
  std::optional<rt::Map> played_bard() {
    RunningGame& game = boot();
    if (!read_slot(1)) return std::nullopt;
    game.start_slot(1);
    game.leave_by(Exit::stairs_down);
    std::optional<rt::Map> record = record_from_text(on_disk().at(slot_key(1)).text());
    EXPECT_EQ(record.value().at(Field::floor), 2);
    return record;
  }
};

// A made record must not be taken if the game could not store it again: it would fail every save.
TEST_F(StoredRecords, AUniqueCopyIsTakenOnlyWithTextsShortEnoughToBeStoredAgain) {
  struct Case {
    std::vector<const char*> fields;
    std::size_t length;
    bool taken;
  };
  const Case cases[] = {
      {{"Tooltip"}, longest_item_text - 1, true},
      {{"Tooltip", "Name", "Unknown_Tooltip"}, longest_item_text, true},
      {{"Name"}, longest_item_text + 1, false},
  };
  for (const auto& [names, length, taken] : cases) {
    const std::string text(length, '%');  // each written as three characters
    store_bard([&](rt::Map& record) {
      rt::Map copies = stored_copies(record);
      rt::Map fields = unpacked_map(copies.begin()->second);
      fields.erase("Type");  // which the definition gives back, so the game writes it out longer
      for (const char* name : names) fields[name] = text;
      copies.begin()->second = packed_map(fields);
      record[Field::real_items] = rt::to_text(copies);
    });
    const std::optional<rt::Map> stored = played_bard();
    ASSERT_EQ(stored.has_value(), taken) << names.size() << " of " << length;
    if (!taken) {
      EXPECT_TRUE(told("slot 1 could not be read"));
      continue;
    }
    const rt::Map fields = first_copy(*stored);
    for (const char* name : names) EXPECT_EQ(fields.at(name), text) << name;
    EXPECT_TRUE(fields.contains("Type"));
  }
}

TEST_F(StoredRecords, AUniqueCopyWithTheLongestRecordThatUnpacksIsRefused) {
  store_bard([](rt::Map& record) {
    rt::Map copies = stored_copies(record);
    rt::Map fields = unpacked_map(copies.begin()->second);
    fields.erase("Type");
    fields = padded_to(fields, "Tooltip", longest_unpacked_text);
    ASSERT_EQ(rt::to_text(fields).size(), longest_unpacked_text);
    copies.begin()->second = packed_map(fields);
    record[Field::real_items] = rt::to_text(copies);
  });
  EXPECT_FALSE(played_bard());
  EXPECT_TRUE(told("slot 1 could not be read"));
}

TEST_F(StoredRecords, AScrollsLookIsTakenOnlyWithADescriptionThatCanBeStoredAgain) {
  constexpr int look_of_first_kind = ItemKey::first_scroll + scroll_kinds;  // its description
  for (const std::size_t length : {longest_item_text, longest_item_text + 1}) {
    const std::string description(length, '%');  // each written as three characters
    store_bard([&](rt::Map& record) {
      rt::Map schedule = unpacked_map(record.at("Determinants Save"));
      rt::Map looks = unpacked_map(schedule.at("UnknownItems"));
      ASSERT_TRUE(looks.at(look_of_first_kind).is_text());
      looks[look_of_first_kind] = description;
      schedule["UnknownItems"] = packed_map(looks);
      record["Determinants Save"] = packed_map(schedule);
    });
    const std::optional<rt::Map> stored = played_bard();
    ASSERT_EQ(stored.has_value(), length <= longest_item_text) << length;
    if (!stored) continue;
    Determinants scrolls;
    ASSERT_TRUE(Load_Determinants(*stored, scrolls));
    EXPECT_EQ(scrolls.Unknown_Items_Map.front().description, description);
  }
}

TEST_F(StoredRecords, LoadingARecordTurnsItsLooksBackOnlyAfterTheyWereMadeNames) {
  RunningGame& game = boot();
  game.start("Archer");
  const rt::Value head = rt::number_of(Spr::archer_head_spr);
  EXPECT_TRUE(look_form().map_unconverted);
  EXPECT_EQ(progress().PLAYERMAP.at(Field::head), head);

  rt::Map record = progress().PLAYERMAP;
  map_save_game(record);
  EXPECT_FALSE(look_form().map_unconverted);
  EXPECT_EQ(record.at(Field::head), "archer_head_spr");
  map_load_game(record);
  EXPECT_TRUE(look_form().map_unconverted);
  EXPECT_EQ(record.at(Field::head), head);

  // Loaded again, as at each floor start, the looks are taken to be sprites already.
  record[Field::head] = "archer_head_spr";
  map_load_game(record);
  EXPECT_EQ(record.at(Field::head), "archer_head_spr");
}

}  // namespace
}  // namespace mv
