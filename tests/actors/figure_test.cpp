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

class Figures : public testing::Test {
 protected:
  Figures() {
    flow().save_pic = FloorFlow::picture_taken;
    rt::world().view().position = Arena::middle - Vec2{5, 5} - Vec2{1, 1};
    model.sprite_index = block.id();
  }
  static rt::RuntimeOptions offscreen() {
    rt::RuntimeOptions options = rt::test::baked_options();
    options.video = rt::VideoBackend::offscreen;
    return options;
  }
  template <class Draw>
  static rt::Image picture(Draw draw) {
    rt::gfx().begin_frame(rt::gfx().window_size());
    rt::gfx().clear(Col::white, 1);
    {
      const auto view = rt::gfx().view(rt::world().view().area());
      draw();
    }
    rt::gfx().end_frame();
    return rt::gfx().screenshot();
  }

  Arena arena{offscreen()};
  // A figure that fills its frame: 80 pixels square on the screen, from (8, 8).
  const rt::OwnedSprite block = entity_sprite_create(rt::Image(160, 160, {0, 200, 0, 255}));
  entity& model = Arena::dummy(Obj::wanderer);
};

TEST_F(Figures, TheOutlineIsThinAndCompleteAndTurnsRedOnAHit) {
  const auto picture = [&] { return Figures::picture([&] { draw_entity(model); }); };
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

// Pure red is the burning look as well; where no landed hit shows, it is drawn as white. The
// player drawn away from its place keeps a dark line even then.
TEST_F(Figures, ARedBlendShowsOnlyWhileAHitShows) {
  struct Case {
    bool player_elsewhere, true_hit, melee_hit, red;
  };
  constexpr Case cases[] = {
      {false, true, true, true}, {false, true, false, false}, {false, false, true, false},
      {true, true, true, true},  {true, true, false, true},   {true, false, true, false},
  };
  for (const Case& test : cases) {
    model.true_hit = test.true_hit;
    model.melee_hit = test.melee_hit;
    model.image_blend = Col::red;
    const rt::Image shown = picture([&] {
      if (!test.player_elsewhere) return draw_entity(model);
      draw_player_new(model, model.position(), {.colour = Col::red});
    });
    // Red takes all the green out of the body.
    EXPECT_EQ(shown(48, 48).green, test.red ? 0 : 200)
        << test.player_elsewhere << test.true_hit << test.melee_hit;
    const bool red_line = !test.player_elsewhere && test.true_hit && test.melee_hit;
    EXPECT_EQ(shown(6, 6).red > 200, red_line)
        << test.player_elsewhere << test.true_hit << test.melee_hit;
  }
}

}  // namespace
}  // namespace mv
