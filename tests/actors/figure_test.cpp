// Sheets, and how a creature comes out on the screen.

#include <gmock/gmock.h>

#include "actors/arena.h"
#include "actors/creatures/sheet_canvas.h"
#include "actors/creatures/sheets.h"
#include "actors/objects/stairs.h"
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

// Walking down the stairs, the player is drawn as every creature is: a landed hit shows its red
// line there too.
TEST_F(Figures, ThePlayerInTheStairwellShowsALandedHitAsAnywhere) {
  entity& hero = Arena::dummy(Obj::player, {40, 0});
  hero.sprite_index = block.id();
  auto& stairs = rt::spawn<decend>(Arena::middle);
  stairs.start_scene();
  const auto red_pixels = [&] {
    const rt::Image shown = picture([&] { stairs.on_draw(); });
    return std::ranges::count_if(shown.pixels(), [](rt::Pixel pixel) {
      return pixel.red > 200 && pixel.green < 60 && pixel.blue < 60;
    });
  };
  const auto calm = red_pixels();
  hero.melee_hit = hero.true_hit = true;
  EXPECT_GT(red_pixels(), calm + 100);
}

/// Up close, so that what is less than a pixel in play spans many: a figure walking with a squash
/// of 1.5 across and 0.5 down, its body clear, so that only what it holds shows.
class HeldThings : public Figures {
 protected:
  static constexpr double zoom = 40;  ///< screen pixels to a pixel of the world
  static constexpr Vec2 squash{1.5, 0.5};
  static constexpr Colour skin = rt::rgb(255, 0, 255), wood = rt::rgb(0, 0, 255);

  HeldThings() {
    rt::View& view = rt::world().view();
    view.size = rt::gfx().window_size() / zoom;
    view.position = model.position() - view.size / 2;
    model.sprite_index = clear_body.id();
    model.hand_color = skin;
    model.image_scale = {1, 1};
    model.figure.draw_scale = squash;
  }
  /// The area of that colour, in pixels of the world.
  rt::Image shown() {
    return picture([&] { draw_entity(model); });
  }
  static double area_of(const rt::Image& image, Colour colour) {
    return count_pixels(image, colour) / (zoom * zoom);
  }
  /// From its top pixel of that colour to its bottom one, in pixels of the world.
  static double height_of(const rt::Image& image, Colour colour) {
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image(x, y).colour() != colour) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    return (bottom - top + 1) / zoom;
  }

  const rt::OwnedSprite clear_body = entity_sprite_create(rt::Image(160, 160));
  const rt::OwnedSprite staff = rt::sprites().make(rt::Image(2, 10, {0, 0, 255, 255}), {1, 5});
};

// A lid is a pixel wide and `eyeblink` high. Turned right it takes the walk's squash both ways,
// turned left only across, and facing the viewer not at all.
TEST_F(HeldThings, EyelidsTakeTheWalksSquashByFacing) {
  struct Case {
    Side facing;
    double area;
  };
  constexpr Case cases[] = {
      {Side::right, 1.5 * 0.5}, {Side::left, 1.5 * 1}, {Side::down, 2 * 1 * 1}, {Side::up, 0}};
  model.figure.eyeblink = 1;
  for (const auto& [facing, area] : cases) {
    model.square_direction = facing;
    EXPECT_NEAR(area_of(shown(), skin), area, 0.1) << static_cast<int>(facing);
  }
}

// Held behind the body, the staff sways with the walk; held in front it keeps the figure's own
// scale. Its hand always takes the squash.
TEST_F(HeldThings, AStaffBehindTheBodyTakesTheWalksSquash) {
  model.figure.onhand = {.grip = OnHand::Grip::staff, .weapon = staff.id()};
  struct Case {
    Side facing;
    double height;
  };
  for (const auto& [facing, height] : {Case{Side::up, 10 * squash.y}, Case{Side::right, 10},
                                       Case{Side::left, 10}, Case{Side::down, 10}}) {
    model.square_direction = facing;
    const rt::Image image = shown();
    EXPECT_NEAR(height_of(image, wood), height, 0.1) << static_cast<int>(facing);
    EXPECT_NEAR(area_of(image, skin), squash.x * squash.y, 0.1) << static_cast<int>(facing);
  }
}

}  // namespace
}  // namespace mv
