// Sheets, and how a creature comes out on the screen.

#include <gmock/gmock.h>

#include "actors/arena.h"
#include "actors/creatures/sheet_canvas.h"
#include "actors/creatures/sheets.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "items/inventory.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

int count_pixels(const rt::Image& image, Colour colour) {
  return std::ranges::count_if(
      image.pixels(), [&](rt::Pixel pixel) { return pixel.alpha > 0 && pixel.colour() == colour; });
}

TEST(Sheets, AKindHasOneSheetForEachPaletteWithThatPalettesSkin) {
  const Arena arena;
  for (const rt::ObjectId kind : {Obj::thief, Obj::thief, Obj::player, Obj::Tutorial_Book}) {
    Entity_Sprite_Add(kind);
  }
  ASSERT_EQ(sheets().entity_sprite_map.size(), 1U);
  const std::vector<SheetVariant>& variants = sheets().entity_sprite_map.at(Obj::thief);
  ASSERT_EQ(std::ssize(variants), rt::sprites()[Spr::thief_pal].width);
  EXPECT_EQ(variants.back().skintone, palette_colour(Spr::thief_pal, 0, 0));
  for (const SheetVariant& variant : variants) {
    const rt::Sprite& sheet = rt::sprites()[variant.sprite.id()];
    EXPECT_EQ(sheet.frame_count(), 16);
    EXPECT_GT(count_pixels(*sheet.frame(12).image, variant.skintone), 0);
  }
  EXPECT_NE(*rt::sprites()[variants[0].sprite.id()].frame(0).image,
            *rt::sprites()[variants[1].sprite.id()].frame(0).image);

  Entity_Sprite_Add(Obj::enemy_basic);
  EXPECT_TRUE(errors().force_crash);
}

TEST(Sheets, WornItemsChangeThePlayersLook) {
  const Arena arena;
  const rt::Map record = {{"Body", rt::number_of(Spr::plain_garment_spr)},
                          {"Feet", Col::white.bgr}};
  const rt::Image bare = player_surf_create(record);
  for (const auto& [key, item] : item_map()) {
    const std::optional<Cell> cell = worn_cell(item.type);
    if (cell != Bag::helmet && cell != Bag::armour && cell != Bag::shoes) continue;
    Inventory()[*cell].stack = {key, 1};
    EXPECT_NE(player_surf_create(record), bare) << get_item_name(key);
    Inventory()[*cell].stack = {};
  }
}

TEST(Figures, TheOutlineIsThinAndCompleteAndTurnsRedOnAHit) {
  rt::RuntimeOptions options = rt::test::baked_options();
  options.video = rt::VideoBackend::offscreen;
  Arena arena(options);
  flow().save_pic = FloorFlow::picture_taken;
  rt::world().view().position = Arena::middle - Vec2{5, 5} - Vec2{1, 1};

  // A figure that fills its frame: 80 pixels square on the screen, from (8, 8).
  const rt::OwnedSprite block = entity_sprite_create(rt::Image(160, 160, {0, 200, 0, 255}));
  entity& model = Arena::dummy(Obj::wanderer);
  model.sprite_index = block.id();
  const auto picture = [&] {
    rt::gfx().begin_frame(rt::gfx().window_size());
    rt::gfx().clear(Col::white, 1);
    {
      const auto view = rt::gfx().view(rt::world().view().area());
      draw_entity(model);
    }
    rt::gfx().end_frame();
    return rt::gfx().screenshot();
  };
  constexpr int body = 80 * 80, ring = 84 * 84 - body;

  const rt::Image calm = picture();
  EXPECT_EQ(count_pixels(calm, rt::rgb(0, 200, 0)), body);
  EXPECT_EQ(count_pixels(calm, calm(6, 6).colour()), ring);
  EXPECT_LT(calm(6, 6).red, 30);

  model.melee_hit = model.true_hit = true;
  const rt::Image hit = picture();
  EXPECT_EQ(count_pixels(hit, hit(89, 89).colour()), ring);
  EXPECT_GT(hit(89, 89).red, 200);
}

}  // namespace
}  // namespace mv
