// What the passes put on the screen, through real OpenGL: a lit hall without a player.

#include "actors/creatures/offscreen.h"
#include "actors/objects/chests.h"
#include "actors/objects/stairs.h"
#include "asset_numbers.h"
#include "baked_options.h"
#include "core/dungeon.h"
#include "core/gui_layout.h"
#include "core/settings.h"
#include "effects/decal_layer.h"
#include "effects/depths.h"
#include "effects/particles.h"
#include "effects/scene.h"
#include "effects/walls.h"
#include "render/bind.h"
#include "render/controller_basic.h"
#include "render/darkness.h"
#include "render/entity_layer.h"
#include "render/floor_tiles.h"
#include "render/passes.h"
#include "render/shaders.h"
#include "render/slot_picture.h"
#include "render/surfaces.h"
#include "runtime/graphics/tiles.h"
#include "runtime/runtime.h"
#include "runtime/world/object_types.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

/// Draws the world and no HUD. No game time passes for it.
class Projector : public controller_basic {
 public:
  // The fixture binds this class to the controller's id, so the room's Obj::controller instance
  // runs the passes from here.
  static constexpr rt::ObjectId object = Obj::controller;

  void on_create() override { depth = Depth::darkness; }
  void on_draw() override { draw_world_pass(); }
  void on_draw_end() override { draw_end_pass(); }
  void on_draw_gui() override { draw_gui_pass(); }
  void on_draw_gui_end() override {}
};

class Picture : public testing::Test {
 protected:
  static constexpr Region hall{20, 20, 27, 23};
  static constexpr Cell torch{22, 19};

  Picture() {
    rt::object_types().declare(object_table());
    rt::object_types().bind<Projector, back_controller, ladder, treasure_chest_basic>();
    bind_render(rt::object_types());
    Settings_Init();
    Display_Init();
    Shaders_Init();
    particle_system_init();
    timing().TF_update = 0;
    rt::world().goto_room(rt::world().add_room(
        {.view = {.position = corner_of({18, 18}), .size = view_size},
         .background = Col::black,
         .instances = {{Obj::back_controller}, {Obj::controller}, {Obj::overlay_controller}}}));
    precal_draw();
    build_hall();
    flow().show_loading = false;
    // Torches are looked for only once in builds_per_scan builds, so this many frames must pass
    // before the torch is sure to be lit.
    runtime.run_frames(Darkness::builds_per_scan + 1);
  }
  // Runs before the members are destroyed, so the instances go while game and runtime still exist.
  ~Picture() override { runtime.free_instances(); }

  static void build_hall() {
    GridArray& tiles = dungeon().tiles;
    tiles[Layer::wall].fill(Tile::stone);
    tiles[Layer::wall].fill(hall, Tile::none);
    tiles[Layer::ground].fill(hall, Tile::hall);
    // The torch is entered twice: the decoration layer is for its tile, torch_array for its light.
    tiles[Layer::decoration][torch] = offscreen().torch_array[torch] = Tile::wall_torch;
    dungeon().mm_grid.fill(Col::blue);
    // Grown by one to take in the walls, and with them the torch, which gives no light while
    // unexplored.
    for (const Cell cell : hall.grown(1)) explored().reveal(cell);
    Init_Tiles();
  }

  rt::Image shot() {
    runtime.frame();
    return rt::gfx().screenshot();
  }
  static rt::Pixel pixel_at(const rt::Image& image, Vec2 room_point) {
    const Vec2 at = room_to_gui(room_point);
    return image(rt::floor_int(at.x), rt::floor_int(at.y));
  }

  rt::RuntimeOptions options() const {
    rt::RuntimeOptions wanted = rt::test::baked_options();
    wanted.storage = folder.path();
    wanted.window = {640, 360};  // no whole multiple of the view
    wanted.video = rt::VideoBackend::offscreen;
    return wanted;
  }

  // Declared before runtime, because options() reads the folder's path while the fixture is still
  // being built. Destruction runs the other way, so the folder stays until the runtime is gone.
  rt::test::TemporaryFolder folder;
  rt::Runtime runtime{options()};
  Game game;
};

TEST_F(Picture, TorchesWarmTheDarkAndFogHidesTheUnseen) {
  const rt::Image image = shot();
  // Right under the torch; the dark pixel lies at the far corner of the hall.
  const rt::Pixel lit = pixel_at(image, corner_of({22, 21}) + Vec2{6, -2});
  const rt::Pixel dark = pixel_at(image, centre_of({27, 23}));
  EXPECT_GT(lit.red, 3 * dark.red);
  EXPECT_GT(lit.red, lit.blue * 3 / 2);
  // Explored ground keeps some light, so the black expected below can only come from the fog.
  EXPECT_GT(dark.red, 0);

  for (const Cell cell : Region{25, 19, 28, 24}) explored().new_grid[cell] = unseen;
  explored().minimap_refresh = true;
  EXPECT_EQ(pixel_at(shot(), centre_of({27, 23})).colour(), Col::black);
}

TEST_F(Picture, ComesBackUnchangedAfterEverySurfaceIsLost) {
  const rt::Image clean = shot();
  stain_floor(Rect::at(corner_of({22, 21}), {6, 6}), Col::red, 0.5);
  const rt::Image before = shot();
  // Without a visible stain the comparisons below would not show that decals come back too.
  ASSERT_FALSE(before == clean);

  flow().focused = false;
  rt::gfx().lose_surfaces();
  runtime.run_frames(3);
  EXPECT_FALSE(surfaces().surf.exists());
  flow().focused = true;
  runtime.frame();
  EXPECT_TRUE(shot() == before);

  Refresh_Surfaces();
  EXPECT_TRUE(shot() == before) << "the frame that serves a refresh must not flash";
}

TEST_F(Picture, TheCanvasLeavesTheWorldAloneUntilItIsShakenOrDrained) {
  const rt::Image plain = shot();
  const rt::Image world = surfaces().surf.read();
  const Vec2 floor = corner_of({22, 21}) + Vec2{6, -2};
  for (int x = 0; x < plain.width(); ++x) ASSERT_EQ(plain(x, 150).colour(), world(x, 150).colour());

  // The picture moves right by five: what stood at 300 stands at 305, and columns 0 to 4 are left
  // black.
  screen_effects().shakex = 5;
  const rt::Image shaken = shot();
  EXPECT_EQ(shaken(305, 150), plain(300, 150));
  EXPECT_EQ(shaken(4, 150).colour(), Col::black);
  // Half a pixel blends each pixel with its neighbour: the world slides, not jumps, as it settles.
  int edge = 1;
  // Finds two neighbours whose red differs by 40 or more, so that a blend can be told from either.
  // With reds of 20 and 80, the half-pixel shake has to give more than 30 and less than 70.
  while (edge < plain.width() && std::abs(plain(edge, 150).red - plain(edge - 1, 150).red) < 40)
    ++edge;
  ASSERT_LT(edge, plain.width());
  screen_effects().shakex = 0.5;
  const int blended = shot()(edge, 150).red;
  EXPECT_GT(blended, std::min(plain(edge, 150).red, plain(edge - 1, 150).red) + 10);
  EXPECT_LT(blended, std::max(plain(edge, 150).red, plain(edge - 1, 150).red) - 10);
  screen_effects() = {.ASH = {.inventory = true}};
  EXPECT_LT(pixel_at(shot(), floor).red, pixel_at(plain, floor).red * 2 / 3);
  screen_effects() = {.ASH = {.dead = true}};
  const rt::Pixel drained = pixel_at(shot(), floor);
  // The torch light has more red than blue, so equal amounts show that the colour is gone.
  EXPECT_EQ(drained.red, drained.blue);
}

TEST_F(Picture, TilesScrollAsOnePieceWithoutSeamsOrShimmer) {
  graphics_controller().mist = graphics_controller().torches_lit = false;
  for (const Cell cell : whole_floor) explored().reveal(cell);
  explored().minimap_refresh = true;
  const auto corner = [] {
    // The view's corner in whole screen pixels; the difference between two of these is how far the
    // picture should have moved.
    return rt::nearest(rt::world().view().position * display().room_pixel());
  };
  const Vec2 start = corner();
  const rt::Image first = shot();

  for (int move = 0; move < 12; ++move) {
    rt::world().view().position += {0.37, 0.23};
    // Steps of 0.37 and 0.23 fall between pixels. Each picture must still equal the first one
    // shifted by a whole number of pixels, without a single pixel differing.
    const Cell shift = nearest_cell(corner() - start);
    runtime.frame();
    const rt::Image moved = surfaces().surf.read();
    int changed = 0;
    // Stops short of the right and bottom edges, so that the shifted point stays within the first
    // picture.
    for (const Cell p : Region{0, 0, 600, 250}) {
      changed += moved(p.x, p.y).colour() != first(p.x + shift.x, p.y + shift.y).colour();
    }
    ASSERT_EQ(changed, 0) << move;
  }
}

/// Only what the world shows, without darkness or fog.
class PlainPicture : public Picture {
 protected:
  PlainPicture() {
    graphics_controller().mist = graphics_controller().shadow = false;
    graphics_controller().torches_lit = false;
    for (const Cell cell : whole_floor) explored().reveal(cell);
    explored().minimap_refresh = true;
  }

  /// The world's pixel at the middle of a room pixel.
  static rt::Pixel world_at(Vec2 room_point) {
    // The half aims at the middle of the room pixel, away from its edges, where rounding could
    // pick the neighbour. The surface holds the last frame drawn, so a shot() has to come first.
    const Vec2 at = room_to_gui(room_point + Vec2{0.5, 0.5});
    return surfaces().surf.read()(rt::floor_int(at.x), rt::floor_int(at.y));
  }
};

TEST_F(PlainPicture, ALadderShowsFaintlyDownAHoleAndNotThroughTheFloor) {
  constexpr Cell hole{24, 21}, floored{26, 21}, opaque{25, 22};
  constexpr Vec2 rail{4, 1};  // from a ladder's corner: the left rail's lit edge
  dungeon().tiles[Layer::ground][hole] = dungeon().tiles[Layer::ground][opaque] = Tile::none;
  redraw_tile(hole);
  redraw_tile(opaque);
  // The comma draws a frame first and then reads from it.
  const rt::Pixel floor = (shot(), world_at(corner_of(floored) + rail));

  rt::spawn(Obj::ladder, corner_of(hole));
  rt::spawn(Obj::ladder, corner_of(floored));
  const std::optional<rt::TileId> laid = rt::gfx().tiles().find(1000000, centre_of(hole));
  ASSERT_TRUE(laid) << "not under the floor";
  const rt::Tile& picture = *rt::gfx().tiles().get(*laid);
  // The same picture at full strength over a third cell, also without ground, as the measure for
  // the ladder in the hole.
  rt::gfx().tiles().add(
      {.sheet = picture.sheet, .part = picture.part, .at = corner_of(opaque), .depth = 1000000});
  shot();
  const rt::Pixel full = world_at(corner_of(opaque) + rail);
  const rt::Pixel faint = world_at(corner_of(hole) + rail);
  // At least one channel is then over 50, and the tenth it should lose, over 5, stands clear of
  // the tolerance of 2.
  ASSERT_GT(full.red + full.green + full.blue, 150);
  EXPECT_NEAR(faint.red, full.red * 0.9, 2);
  EXPECT_NEAR(faint.green, full.green * 0.9, 2);
  EXPECT_NEAR(faint.blue, full.blue * 0.9, 2);
  EXPECT_EQ(world_at(corner_of(floored) + rail).colour(), floor.colour());
}

TEST_F(PlainPicture, AChestDrawsItselfUntilTheEntityLayerShowsIt) {
  const Vec2 spot = centre_of({23, 21});
  const rt::Pixel floor = (shot(), world_at(spot));
  rt::spawn(Obj::havenstone_chest, corner_of({23, 21}));
  shot();
  const treasure_chest_basic& chest = *rt::first_of<treasure_chest_basic>();
  const Vec2 middle = chest.position() + Vec2{0, -2};
  ASSERT_NE(world_at(middle).colour(), floor.colour());

  // The layer has to exist before the step draws into it. After that the chest no longer shows in
  // the world picture, only on the layer.
  Surface_Check(SurfaceIndex::entities);
  entity_surf_step();
  shot();
  EXPECT_EQ(world_at(middle).colour(), floor.colour());
  const rt::Image layer = surfaces().entity_surf.read();
  int drawn = 0;
  for (const Cell p : Region{0, 0, layer.width() - 1, layer.height() - 1})
    drawn += layer(p.x, p.y).alpha > 0;
  EXPECT_GT(drawn, 20);
}

TEST_F(Picture, ATorchGlowsAtSevenTenthsOfItsFlicker) {
  graphics_controller().mist = false;
  runtime.frame();
  // The torch hangs on the face of its wall, over the open cell below it.
  const Vec2 flame = corner_of(torch) + Vec2{7, 8} + Vec2{0, 6};
  const Vec2 view = rt::world().view().position;
  // The layer has one pixel for each room pixel and starts two pixels before the view's
  // whole-number corner, hence the floor and the added 2.
  const Vec2 on_layer = flame - Vec2{std::floor(view.x), std::floor(view.y)} + Vec2{2, 2};
  const rt::Pixel glow =
      surfaces().screen.read()(rt::floor_int(on_layer.x), rt::floor_int(on_layer.y));
  EXPECT_NEAR(glow.red, firelight.red() * 0.7, 3);
  EXPECT_NEAR(glow.green, firelight.green() * 0.7, 3);
}

TEST_F(Picture, IsSavedForASlotOnlyAndAlwaysFreesTheCamera) {
  const auto take = [this](int slot) {
    progress().Save_Index = slot;
    flow().save_pic = 6;
    // Cleared so that the flag checked below can only have been set by this frame. It must be set
    // even when no picture is written, as for slot 0.
    flow().meta_pic_saved = false;
    runtime.frame();
    EXPECT_TRUE(flow().meta_pic_saved) << slot;
    return rt::load_png(slot_picture_name(slot));
  };
  EXPECT_FALSE(take(0));
  // A folder in the picture's place makes the write fail.
  std::filesystem::create_directory(folder.path() / slot_picture_name(2));
  EXPECT_FALSE(take(2));

  const std::optional<rt::Image> saved = take(3);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), slot_picture_side);
  EXPECT_NE((*saved)(20, 20).colour(), Col::black);
}

}  // namespace
}  // namespace mv
