/*
 * Checks drawing by comparing pixels: pictures written as rows of letters become images, are drawn
 * through gfx() onto an offscreen surface and are read back as letters. The Drawing fixture writes
 * a small asset folder, starts a Runtime on it and runs each callback on a fresh surface or in a
 * fresh frame. Views, targets, blends, shaders and palette swaps are guards that last until their
 * scope ends, so the braces in a test matter. Later tests cover the sprite table, damaged assets
 * and running without video.
 */
#include "runtime/graphics/graphics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "folders.h"
#include "runtime/files.h"
#include "runtime/graphics/assets.h"
#include "runtime/graphics/pixels.h"
#include "runtime/graphics/tiles.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

using Rows = std::vector<std::string>;

// Each letter needs a colour of its own, or rows_of could not tell two inks apart. '.' and '~'
// both have alpha 0 but differ in the colour hidden behind it.
const std::map<char, Pixel> inks{{'.', {}},
                                 {'k', {0, 0, 0, 255}},
                                 {'w', white_pixel},
                                 {'r', {255, 0, 0, 255}},
                                 {'g', {0, 255, 0, 255}},
                                 {'b', {0, 0, 255, 255}},
                                 {'y', {255, 255, 0, 255}},
                                 {'~', {255, 255, 255, 0}}};

// The first row sets the width, so there must be at least one row and the others must be no
// shorter. A letter missing from inks makes at() throw.
Image picture(const Rows& rows) {
  Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (const Cell c : bounds_of(image)) image(c.x, c.y) = inks.at(rows[c.y][c.x]);
  return image;
}

// Matches exactly: a pixel of any other colour stays '?', so a blended or blurred one fails the
// comparison.
Rows rows_of(const Image& image) {
  Rows rows(image.height(), std::string(image.width(), '?'));
  for (const Cell c : bounds_of(image)) {
    for (const auto& [letter, ink] : inks) {
      if (image(c.x, c.y) == ink) rows[c.y][c.x] = letter;
    }
  }
  return rows;
}

auto is_near(int red, int green, int blue, int alpha) {
  using testing::Field;
  const auto near = [](int value) {
    return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2));
  };
  return testing::AllOf(Field(&Pixel::red, near(red)), Field(&Pixel::green, near(green)),
                        Field(&Pixel::blue, near(blue)), Field(&Pixel::alpha, near(alpha)));
}

/// Two frames of 2 by 2, with the origin in the middle.
constexpr auto flag = static_cast<SpriteId>(3);
// In the atlas that TinyAssets writes, frame 0 reads rg over by, and frame 1 reads w. over .w; the
// expected rows below build on these letters.
constexpr std::string_view flag_index = R"({"atlases": ["atlas_0.png"], "sprites": [
    {"number": 3, "name": "flag", "width": 2, "height": 2, "origin": [1, 1], "precise": true,
     "bbox": [0, 0, 1, 1], "frames": [{"atlas": 0, "x": 1, "y": 1}, {"atlas": 0, "x": 5, "y": 1}]}]})";
// Ignores the drawn sprite's own pixels: v_uv becomes a position from 0 to 1 within the frame,
// which is looked up in other. A shift of 1 is thus one whole width of other.
constexpr std::string_view mixer_shader = R"(
uniform sampler2D other;
uniform vec2 shift;
void main() {
  frag_colour = texture(other, (v_uv - u_frame.xy) / (u_frame.zw - u_frame.xy) + shift);
})";

class TinyAssets : public test::TemporaryFolder {
 public:
  TinyAssets() {
    std::filesystem::create_directory(path() / "shaders");
    // Both frames have their edge pixels repeated one pixel outward, so a lookup that strays just
    // over an edge still meets the same colour: column 0 repeats column 1, and column 3 repeats
    // column 2.
    EXPECT_TRUE(save_png(picture({"rrggww..", "rrggww..", "bbyy..ww", "bbyy..ww"}),
                         path() / "atlas_0.png"));
    write("sprites.json", flag_index);
    write("sounds.json", R"({"sounds": []})");
    write("shaders/mixer.frag", mixer_shader);
    write("shaders/broken.frag", "void main() { nonsense; }");
  }
  void write(const char* name, std::string_view text) const {
    EXPECT_TRUE(write_file(path() / name, text));
  }
};

class Drawing : public testing::Test {
 protected:
  static constexpr Vec2 window{320, 240};

  /// What `draw` leaves on a clear surface.
  static Image canvas(int width, int height, const std::function<void()>& draw) {
    const Surface surface = gfx().make_surface(width, height);
    const auto target = gfx().target(surface);
    draw();
    return surface.read();
  }
  static Rows drawn(int width, int height, const std::function<void()>& draw) {
    return rows_of(canvas(width, height, draw));
  }
  static int calls_for(const std::function<void()>& draw) {
    // Closes the frame before, so that earlier drawing is not counted; the count is read after
    // end_frame, once batched drawing has gone out.
    gfx().end_frame();
    gfx().begin_frame(window);
    draw();
    gfx().end_frame();
    return gfx().draw_calls();
  }

  // Must stay ahead of runtime_, which is given this folder's path; being built first, it is also
  // destroyed last.
  TinyAssets assets_;
  Runtime runtime_{
      {.assets = assets_.path(), .window = WindowSize{320, 240}, .video = VideoBackend::offscreen}};
};

TEST_F(Drawing, SpritesArePlacedAboutTheirOrigin) {
  // With its origin on (1, 1) the flag fills the surface. Frame numbers are floored and wrap: -0.5
  // becomes -1 and so frame 1 of 2, as does 3. An angle of 90 turns anticlockwise, bringing g from
  // the top right to the top left.
  const std::pair<Look, Rows> cases[] = {
      {{}, {"rg", "by"}},
      {{.frame = -0.5}, {"w.", ".w"}},
      {{.frame = 3, .colour = Col::red}, {"r.", ".r"}},
      {{.scale = {-1, 1}}, {"gr", "yb"}},
      {{.angle = 90}, {"gy", "rb"}},
      {{.alpha = 0}, {"..", ".."}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(drawn(2, 2, [&] { gfx().draw_sprite(flag, {1, 1}, test.first); }), test.second);
  }
  EXPECT_EQ(drawn(2, 1, [] { gfx().draw_sprite(static_cast<SpriteId>(2), {}); }), Rows{".."});
}

TEST_F(Drawing, PartsAreClippedAndTexturesRepeat) {
  // The part asked for runs to x 9 but the sprite ends at 2, leaving the one pixel y, which scale
  // 2 spreads over columns 1 and 2.
  EXPECT_EQ(drawn(5, 1,
                  [] {
                    gfx().draw_sprite_part(flag, {1, 1, 9, 2}, {1, 0}, {.scale = 2});
                  }),
            Rows{".yy.."});
  // The origin puts a tile's corner at x -1001. That is odd and tiles are 2 wide, so column 0
  // shows a tile's second column, g.
  EXPECT_EQ(drawn(5, 2,
                  [] {
                    gfx().draw_sprite_tiled(flag, {-1000, 1});
                  }),
            (Rows{"grgrg", "ybyby"}));
  const Vertex strip[] = {{{0, 0}, {0, 0}}, {{0, 2}, {0, 1}}, {{4, 0}, {2, 0}}, {{4, 2}, {2, 1}}};
  EXPECT_EQ(drawn(5, 2, [&] { gfx().draw_strip(strip, flag); }), (Rows{"rgrg.", "byby."}));
  const Vertex fan[] = {{{0, 0}}, {{2, 0}}, {{2, 2}}, {{0, 2}}};
  EXPECT_EQ(drawn(3, 2, [&] { gfx().draw_fan(fan); }), (Rows{"ww.", "ww."}));
}

TEST_F(Drawing, BlendModesStateColourAndAlpha) {
  const auto blended = [](Blend mode, double under_alpha) {
    return canvas(1, 1, [&] {
      gfx().clear(rgb(0, 100, 0), under_alpha);
      const auto blend = gfx().use(mode);
      gfx().draw_point({}, rgb(200, 0, 0), 0.5);
    })(0, 0);
  };
  // Half of red 200 and half of green 100 give (100, 50). Alpha adds up as 0.5 + under_alpha *
  // 0.5, hence 128 over 0 and 255 over 1.
  EXPECT_THAT(blended(Blend::normal, 0), is_near(100, 50, 0, 128));
  EXPECT_THAT(blended(Blend::normal, 1), is_near(100, 50, 0, 255));
  EXPECT_THAT(blended(Blend::add, 0.5), is_near(100, 100, 0, 192));
  EXPECT_THAT(blended(Blend::subtract, 0.8), is_near(0, 100, 0, 102));
  // A reflection is also weighted by the alpha beneath it: 200 * 0.5 * 0.5 = 50 here, and no red
  // at all where that alpha is 0. The green is halved either way.
  EXPECT_THAT(blended(Blend::reflection, 0.5), is_near(50, 50, 0, 128));
  EXPECT_THAT(blended(Blend::reflection, 0), is_near(0, 50, 0, 0));
  EXPECT_THAT(blended(Blend::off, 1), is_near(200, 0, 0, 128));
}

TEST_F(Drawing, TransparentPixelsCastNoReflection) {
  const OwnedSprite sprite = sprites().make(picture({"r~"}));
  EXPECT_EQ(drawn(2, 1,
                  [&] {
                    gfx().clear(Col::blue, 1);
                    const auto blend = gfx().use(Blend::reflection);
                    gfx().draw_sprite(sprite.id(), {});
                  }),
            Rows{"rb"});
}

TEST_F(Drawing, PaletteSwapRecoloursOnlyItsKeys) {
  // Column 0 holds the keys, r and g; the chosen column holds their replacements, so column 1
  // turns rg into wr. Column 9 is past the end and acts as column 2. The flag's lower row, by,
  // matches no key and stays.
  const OwnedSprite palette = sprites().make(picture({"rwk", "gry"}));
  const auto row = [&] {
    double x = 1;
    for (const int column : {0, 1, 2, 9}) {
      const auto swap = gfx().use(PaletteSwap{palette.id(), column});
      gfx().draw_sprite(flag, {x, 1});
      x += 2;
    }
    gfx().draw_sprite(flag, {x, 1});
  };
  EXPECT_EQ(drawn(10, 2, row), (Rows{"rgwrkykyrg", "bybybybyby"}));
}

TEST_F(Drawing, TargetsNestAndEachHasItsOwnCoordinates) {
  const auto draw = [] {
    const auto view = gfx().view(Rect::at({100, 50}, {3, 1}));
    gfx().draw_point({100, 50}, Col::red);
    const Surface inner = gfx().make_surface(1, 2);
    {
      const auto target = gfx().target(inner);
      gfx().draw_point({0, 0}, Col::lime);
    }
    // The surface is 1 by 2. Halved by its scale and doubled by the view, which shows 3 by 1 on 6
    // by 2, it lands pixel for pixel in column 2.
    gfx().draw_surface(inner, {101, 50}, {.scale = 0.5});
    gfx().draw_point({102, 50}, Col::blue);
  };
  EXPECT_EQ(drawn(6, 2, draw), (Rows{"rrg.bb", "rr..bb"}));
}

TEST_F(Drawing, TheTargetMayBeFreedLostAndMadeAgainInMidPass) {
  gfx().begin_frame(window);
  Surface world;
  {
    // There is no surface in world yet. The guard follows the variable, so a surface assigned
    // later becomes the target, and what is drawn while there is none is dropped.
    const auto target = gfx().target(world);
    const auto view = gfx().view({10, 0, 12, 1});
    gfx().draw_point({10, 0}, Col::red);
    world = gfx().make_surface(2, 1);
    gfx().draw_point({10, 0}, Col::red);
    world.free();
    gfx().clear(Col::red, 1);
    world = gfx().make_surface(4, 1);
    gfx().draw_point({11, 0}, Col::blue);
    // The view shows 2 units on 4 pixels, so the point at 11 covers columns 2 and 3. Columns -1
    // and 4 lie outside the surface and read as transparent.
    EXPECT_EQ(rows_of(world.read({-1, 0, 4, 0})), Rows{"...bb."});
    EXPECT_EQ(world.pixel({3, 0}), Col::blue);

    gfx().lose_surfaces();
    gfx().draw_point({10, 0}, Col::red);
  }
  EXPECT_FALSE(world.exists());
  EXPECT_EQ(gfx().screenshot(), Image(320, 240, inks.at('k')));
}

TEST_F(Drawing, ShapesCoverEachPixelOnce) {
  EXPECT_EQ(drawn(4, 3,
                  [] {
                    gfx().outline_rect({0, 0, 4, 3}, Col::red);
                  }),
            (Rows{"rrrr", "r..r", "rrrr"}));
  EXPECT_EQ(drawn(4, 3,
                  [] {
                    gfx().draw_line({1, 1}, {3, 1}, Col::red, 1, 2);
                  }),
            (Rows{".rr.", ".rr.", "...."}));
  EXPECT_EQ(drawn(4, 4,
                  [] {
                    gfx().outline_circle({2, 2}, 2, Col::red);
                  }),
            (Rows{".rr.", "r..r", "r..r", ".rr."}));

  // Half alpha gives overlaps away: a pixel covered twice would reach about 191 instead of 128.
  const Image disc = canvas(40, 40, [] { gfx().fill_circle({20, 20}, 20, Col::white, 0.5); });
  for (const Cell c : bounds_of(disc)) {
    const double reach = distance({c.x + 0.5, c.y + 0.5}, {20, 20});
    if (std::abs(reach - 20) < 0.5) continue;
    ASSERT_NEAR(disc(c.x, c.y).alpha, reach < 20 ? 128 : 0, 1) << c.x << ", " << c.y;
  }
}

TEST_F(Drawing, ShadersReadUniformsSamplersAndTheirFrame) {
  const Shader mixer = gfx().shader("mixer");
  const Uniform shift = gfx().uniform(mixer, "shift");
  Surface other = gfx().make_surface(1, 1);
  other.clear(Col::white, 1);
  const auto draw = [&] {
    const auto shader = gfx().use(mixer);
    gfx().set_sampler(gfx().uniform(mixer, "other"), flag);
    gfx().draw_sprite(flag, {1, 1}, {.frame = 1});
    // Moves the lookup by half a width, which swaps the columns: the first pixel reads 0.25 + 1.5
    // = 1.75, which wraps to 0.75.
    gfx().set(shift, {1.5, 0});
    gfx().draw_sprite(flag, {3, 1}, {.frame = 1});
    gfx().set_sampler(gfx().uniform(mixer, "other"), other);
    gfx().draw_sprite(flag, {5, 1}, {.frame = 1});
  };
  EXPECT_EQ(drawn(6, 2, draw), (Rows{"rggrww", "byybww"}));

  const auto same_value_twice = [&] {
    for (int i = 0; i < 2; ++i) {
      const auto shader = gfx().use(mixer);
      gfx().set(shift, {0, 0});
      gfx().draw_sprite(flag, {1, 1});
    }
  };
  EXPECT_EQ(calls_for(same_value_twice), 1);
  EXPECT_THROW(gfx().shader("broken"), std::runtime_error);
  EXPECT_THROW(gfx().shader("absent"), std::runtime_error);
}

TEST_F(Drawing, BakedSpritesMadeSpritesAndShapesShareOneCall) {
  const OwnedSprite made = sprites().make(picture({"r"}));
  const auto crowd = [&](Vec2 at) {
    for (int i = 0; i < 1000; ++i) {
      gfx().draw_sprite(flag, at);
      gfx().draw_sprite(made.id(), at);
      gfx().draw_point(at, Col::red);
    }
  };
  EXPECT_EQ(calls_for([&] { crowd({5, 5}); }), 1);
  EXPECT_EQ(calls_for([&] { crowd({-5, 5}); }), 0);
}

TEST_F(Drawing, MadeSpritesStayRightWhenTheyOutgrowTheirRoomOnTheCard) {
  constexpr int count = 120;
  const Image row = canvas(count, 1, [] {
    for (int i = 0; i < count; ++i) {
      const int side = i % 10 == 0 ? 200 : 120;
      // Let go at the end of each turn, before the canvas is read, so drawing still waiting must
      // show the right pixels even if the sprite's room is used again.
      const OwnedSprite made =
          sprites().make(Image(side, side, {static_cast<std::uint8_t>(i), 0, 0, 255}));
      gfx().draw_sprite_stretched(made.id(), edges_of({i, 0, i, 0}));
    }
  });
  for (int i = 0; i < count; ++i) ASSERT_EQ(row(i, 0).red, i);
}

TEST_F(Drawing, SpritesAreCutFromSurfacesWithAMaskForEachFrame) {
  const Surface sheet = gfx().make_surface(4, 1);
  {
    const auto target = gfx().target(sheet);
    gfx().draw_point({0, 0}, Col::red);
    gfx().draw_point({3, 0}, Col::blue);
  }
  OwnedSprite cut = sprites().make(sheet, {0, 0, 1, 0}, {1, 0});
  // Comes before add_frame, so the frame added later must get a mask too. The sheet is r..b, which
  // makes the frames r. and .b.
  cut.make_precise();
  cut.add_frame(sheet, {2, 0, 3, 0});
  EXPECT_EQ(drawn(2, 1, [&] { gfx().draw_sprite(cut.id(), {1, 0}, {.frame = 1}); }), Rows{".b"});
  EXPECT_EQ(sprites()[cut.id()].mask(0)->bounds(), (Region{0, 0, 0, 0}));
  EXPECT_EQ(sprites()[cut.id()].mask(1)->bounds(), (Region{1, 0, 1, 0}));
}

TEST_F(Drawing, TheWindowIsUprightAndKeepsItsSizeWhenScaled) {
  for (const Vec2 drawable : {window, Vec2{200, 100}, window}) {
    gfx().begin_frame(drawable);
    gfx().draw_sprite(flag, {1, 1});
    gfx().end_frame();
    const Image shot = gfx().screenshot();
    EXPECT_EQ(bounds_of(shot), (Region{0, 0, 319, 239}));
    EXPECT_EQ(rows_of(cut_out(shot, {0, 0, 2, 2})), (Rows{"rgk", "byk", "kkk"}));
    EXPECT_EQ(gfx().draw_calls(), drawable == window ? 1 : 2);
  }
  // The smaller ratio decides: 1080 / 840 is below 1920 / 1400, so the picture is 1800 by 1080
  // with 60 left at each side.
  EXPECT_EQ(letterbox({1400, 840}, {1920, 1080}), (Rect{60, 0, 1860, 1080}));
  EXPECT_EQ(letterbox({1400, 840}, {700, 700}), (Rect{0, 140, 700, 560}));
}

TEST_F(Drawing, TextIsSetBrokenWrappedAndAligned) {
  // From the space on: a blank, "!" in red, a quote mark in green and "#" in blue.
  OwnedSprite glyphs = sprites().make(picture({"....."}));
  for (const char* glyph : {"..r..", ".gg..", "b...."}) glyphs.add_frame(picture({glyph}));
  const FontId font = gfx().make_font(glyphs.id());

  // A glyph is as wide as its ink: 1 for "!", 2 for the quote mark. A space takes 2, and so does
  // é, which has no glyph. A bare # breaks the line as \n does, while \# draws the sign. Wrapping
  // at 4 keeps "! !" together, as 1 + 2 + 1, and leaves the 6-wide word whole.
  const std::tuple<std::string, TextStyle, Rows> cases[] = {
      {"! \"\\#", {}, {"r..ggb", "......", "......"}},
      {"!#\n\"", {}, {"r.....", "......", "gg...."}},
      {"! ! \"\"\"", {.wrap_width = 4}, {"r..r..", "gggggg", "......"}},
      {"!#!", {.line_spacing = 2}, {"r.....", "......", "r....."}},
      {"!", {.scale = {3, 2}}, {"rrr...", "rrr...", "......"}},
      {"é!", {}, {"..r...", "......", "......"}},
  };
  for (auto [text, style, expected] : cases) {
    style.font = font;
    EXPECT_EQ(drawn(6, 3, std::bind_front(&Graphics::draw_text, &gfx(), text, Vec2{}, style)),
              expected);
  }
  const TextStyle cornered{.font = font, .align = Align::right, .valign = VAlign::bottom};
  EXPECT_EQ(drawn(3, 2, [&] { gfx().draw_text("!#\"", {3, 2}, cornered); }), (Rows{"..r", ".gg"}));

  EXPECT_EQ(gfx().text_size("!#\"\"", {.font = font, .scale = 2}), (Vec2{8, 4}));
  const FontId fixed = gfx().make_font(glyphs.id(), {.proportional = false, .spacing = -1});
  // Fixed width takes the full 5 of the picture less 1 for spacing, so two characters make 8, the
  // trailing space included.
  EXPECT_EQ(gfx().text_size("! ", {.font = fixed}), (Vec2{8, 1}));
  EXPECT_EQ(gfx().text_size("!", {}), Vec2{});
}

TEST_F(Drawing, TilesAreFoundAndDrawnAcrossChunks) {
  Tiles& tiles = gfx().tiles();
  // This tile covers x 64 up to 66, the next one 63 up to 65, right edges excluded. Where they
  // overlap, the one added later is found and drawn on top.
  const TileId under = tiles.add({flag, {0, 0, 2, 1}, {64, 0}, 5});
  const TileId over = tiles.add({flag, {0, 1, 2, 2}, {63, 0}, 5});
  tiles.add({flag, {0, 0, 2, 2}, {64, 0}, 9});
  EXPECT_EQ(tiles.depths(), (std::vector<double>{9, 5}));
  EXPECT_EQ(tiles.find(5, {64.5, 0}), over);
  EXPECT_EQ(tiles.find(5, {65, 0}), under);
  EXPECT_EQ(tiles.find(5, {66, 0}), std::nullopt);

  const auto draw = [&] {
    const auto view = gfx().view({64, 0, 67, 1});
    tiles.draw(gfx(), 5);
  };
  EXPECT_EQ(drawn(3, 1, draw), Rows{"yg."});
  tiles.remove_at(5, {64, 0});
  tiles.remove(under);
  EXPECT_EQ(tiles.depths(), std::vector<double>{9});
}

TEST_F(Drawing, TilesJoinWithoutSeamsWhereverTheViewStands) {
  Image sheet(120, 120, inks.at('g'));
  for (const Cell c : Region{100, 100, 115, 115}) sheet(c.x, c.y) = inks.at('r');
  const OwnedSprite sprite = sprites().make(sheet);
  // The floor spans 800 to 1008 across and 800 to 944 down, beyond the view at each shift, so a
  // blank pixel can only be a seam.
  for (const Cell c : Region{50, 50, 62, 58}) {
    gfx().tiles().add({sprite.id(), {100, 100, 116, 116}, {c.x * 16.0, c.y * 16.0}});
  }
  for (const Cell size : {Cell{1400, 840}, Cell{1280, 720}, Cell{175, 105}}) {
    // At 8 pixels to the unit, 0.0624 and 0.0626 lie just either side of half a pixel; at one to
    // the unit, 0.499 and 0.501 do.
    for (const double shift : {0.0, 1.0 / 16, 0.0624, 0.0626, 0.3, 0.499, 0.5, 0.501}) {
      const Image floor = canvas(size.x, size.y, [&] {
        const auto view = gfx().view(Rect::at({801 + shift, 803 + shift}, {175, 105}));
        gfx().tiles().draw(gfx(), 0);
      });
      EXPECT_TRUE(floor == Image(size.x, size.y, inks.at('r'))) << size.x << " at " << shift;
    }
  }
}

TEST(BakedShaders, AllCompile) {
  const Runtime runtime({.assets = test::baked_assets(), .video = VideoBackend::offscreen});
  for (const auto& [name, source] : sprites().assets().shaders) EXPECT_NO_THROW(gfx().shader(name));
}

TEST(Sprites, MadeOnesGoWithTheirOwnerAndNeedNoDrawing) {
  const TinyAssets assets;
  Sprites table(load_graphics_assets(assets.path()));
  EXPECT_EQ(table.find("flag"), flag);
  EXPECT_TRUE(table[flag].mask(1)->test(1, 1));
  EXPECT_FALSE(table[flag].mask(1)->test(1, 0));

  Grid<int> walls(70, 3, 2);
  walls(66, 1) = 1;
  OwnedSprite mask = table.make_mask(walls, 1);
  const SpriteId first = mask.id();
  EXPECT_TRUE(table[first].mask(0)->test(66, 1));
  EXPECT_EQ(table[first].mask(0)->bounds(), (Region{66, 1, 66, 1}));

  // Assigning lets go of the mask sprite held until now, so first no longer names a sprite and its
  // size is zero.
  mask = table.copy(flag);
  mask.add_frame(picture({"r"}));
  EXPECT_EQ(table.size(first), Vec2{});
  EXPECT_EQ(table.frame_count(mask.id()), 3);
  EXPECT_EQ(table.frame_count(flag), 2);
}

TEST(Sprites, DamagedAssetsAreRefused) {
  const TinyAssets assets;
  std::string off_the_atlas(flag_index);
  // A frame 2 wide at x 7 would end at 9, past the atlas's 8 columns.
  off_the_atlas.replace(off_the_atlas.find("\"x\": 5"), 6, "\"x\": 7");
  for (const std::string& index : {off_the_atlas, std::string("{"),
                                   std::string(R"({"atlases": ["none.png"], "sprites": []})")}) {
    assets.write("sprites.json", index);
    EXPECT_THROW(load_graphics_assets(assets.path()), std::runtime_error) << index;
  }
}

TEST(NoDrawing, SurfacesStillExistAndReadAsTransparent) {
  const Runtime runtime;
  Surface surface = gfx().make_surface(2, 1);
  // Without video this clear leaves no trace, though the surface keeps its size of 2 by 1.
  surface.clear(Col::red, 1);
  EXPECT_EQ(rows_of(surface.read()), Rows{".."});
}

}  // namespace
}  // namespace rt
