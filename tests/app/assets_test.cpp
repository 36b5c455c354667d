// Whatever the game can ask for exists, and can be seen or heard.

#include <gtest/gtest.h>

#include <set>

#include "app/application.h"
#include "asset_numbers.h"
#include "baked_options.h"
#include "core/objects.h"
#include "items/item_map.h"
#include "runtime/audio/audio.h"
#include "runtime/audio/recording.h"
#include "runtime/graphics/sprites.h"
#include "runtime/world/object_types.h"
#include "support/running_game.h"

namespace mv {
namespace {

using rt::sprites;

/// Every pixel of every frame; empty when none of them shows.
std::string pixels_of(const rt::Sprite& sprite) {
  std::string pixels;
  bool shows = false;
  for (const rt::SpriteFrame& frame : sprite.frames) {
    for (const Cell at : frame.part) {
      const rt::Pixel pixel = (*frame.image)(at.x, at.y);
      shows = shows || pixel.alpha > 0;
      for (const auto channel : {pixel.red, pixel.green, pixel.blue, pixel.alpha}) {
        // The colour of a fully transparent pixel is written as 0, so two pictures that differ
        // only in hidden colours count as the same.
        pixels += static_cast<char>(pixel.alpha > 0 ? channel : 0);
      }
    }
  }
  return shows ? pixels : "";
}

TEST(Assets, NoSpriteIsBlankAndNoItemBorrowsAnothersIcon) {
  const RunningGame game;  // in a folder of its own
  for (int number = 0; number < sprites().baked_count(); ++number) {
    const rt::SpriteId id{number};
    // Numbers without a sprite are passed over, and the mask template is the one sprite excused
    // from showing anything.
    if (!sprites().exists(id) || id == Spr::dungeon_mask_template_spr) continue;
    EXPECT_FALSE(pixels_of(sprites()[id]).empty()) << sprites()[id].name;
  }
  std::set<std::string> icons;
  for (const auto& [key, record] : item_map()) {
    if (key.is_scroll() || key.is_copy()) continue;
    ASSERT_TRUE(sprites().exists(real_item_sprite(key))) << key.number();
    // The set holds pixels, not sprite numbers, so two items fail here even when separate sprites
    // hold the same picture. Insertion reports false for a picture already there.
    EXPECT_TRUE(icons.insert(pixels_of(sprites()[real_item_sprite(key)])).second) << key.number();
  }
}

TEST(Assets, EveryCreatureHasFourFacingsAndAPalette) {
  const RunningGame game;  // in a folder of its own
  for (const rt::ObjectInfo& type : object_table()) {
    // Entities count as creatures here when their own sprite ends in "_d"; the other names are
    // then built from the type's name.
    if (!object_is_related(type.id, Obj::entity) || !sprites()[type.sprite].name.ends_with("_d"))
      continue;
    for (const char* ending : {"_r", "_u", "_l", "_d", "_pal"}) {
      EXPECT_TRUE(sprites().exists(sprites().find(std::string(type.name) + ending)))
          << type.name << ending;
    }
  }
}

TEST(Assets, EverySoundIsHeardAndNoneClips) {
  constexpr int quietest = 300;
  // Samples have 16 bits and reach 32767, so this limit leaves a margin below full scale.
  constexpr int loudest = 32000;
  rt::RuntimeOptions options = rt::test::baked_options();
  options.audio = rt::AudioBackend::loopback;
  rt::Runtime runtime(options);
  // A reference to the live recording, which grows as frames run; the size taken before each sound
  // marks where its samples begin.
  const std::vector<std::int16_t>& heard = runtime.recording().samples;

  for (const auto& [id, sound] : rt::audio().sounds()) {
    const std::size_t start = heard.size();
    rt::audio().play(id);
    // Listens for at most 1.5 seconds at 60 frames a second: 0.25 seconds gives 16 frames, and a
    // long sound 91.
    runtime.run_frames(rt::floor_int(std::min(sound.seconds, 1.5) * 60) + 1);
    rt::audio().stop_all();
    // Lets the end of this sound run out inside its own stretch, so it does not count towards the
    // next one.
    runtime.run_frames(3);
    int peak = 0;
    for (std::size_t i = start; i < heard.size(); ++i) peak = std::max(peak, std::abs(heard[i]));
    EXPECT_GT(peak, quietest) << sound.name;
    EXPECT_LT(peak, loudest) << sound.name;
  }
}

}  // namespace
}  // namespace mv
