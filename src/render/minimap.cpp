/*
 * Keeps a picture of the explored floor, one pixel to a cell, and shows it whole in the inventory
 * or as a small window in the HUD. Cells wait in drawn_grid as due until active_artist paints
 * them, a few at a call, nearest the player first; refresh_minimap paints the seen ones together
 * when the surface has to be filled anew. Both go through the same paint step, which turns the
 * map's colour codes into the shown inks. The two drawing functions only read the surface.
 */
#include "render/minimap.h"

#include "actors/creatures/offscreen.h"
#include "asset_numbers.h"
#include "core/display.h"
#include "core/dungeon.h"
#include "core/floor_flow.h"
#include "core/gui_layout.h"
#include "render/palette.h"
#include "render/shaders.h"
#include "render/sight.h"
#include "render/spiral_search.h"
#include "render/surfaces.h"
#include "runtime/host/host.h"

namespace mv {
namespace {

constexpr int cells_painted_a_frame = 5;
constexpr double painter_rest = 10;  // real ticks
constexpr Cell painter_margin{2, 1};
constexpr Colour wall_code = Col::cyan;
constexpr Colour never_painted = rt::rgb(126, 126, 126);

constexpr double window_reach = 13;  // cells from the window's corner to the player
constexpr double selector_frames_a_tick = 0.33;

/// The map's colours are codes, kept as they are in `mm_grid`. Their pure hues would glare beside
/// the art, so this is how each is shown.
struct Ink {
  Colour code;
  Colour shown;
};
constexpr Ink inks[] = {
    {.code = Col::blue, .shown = Palette::stone_shade},          // ground
    {.code = wall_code, .shown = Palette::stone_edge},           // walls
    {.code = Col::purple, .shown = Palette::violet},             // stairs down
    {.code = Col::green, .shown = Palette::moss_lit},            // stairs up
    {.code = Col::dark_grey, .shown = Col::black},               // pits
    {.code = Col::orange, .shown = Palette::flame},              // lava
    {.code = Col::grey, .shown = Palette::steel},                // anvils
    {.code = Col::maroon, .shown = Palette::blood},              // locked doors
    {.code = rt::rgb(100, 60, 15), .shown = Palette::wood_lit},  // doors
    {.code = unseen, .shown = Palette::ink},
};

Colour ink_for(Colour code) {
  const Ink* ink = std::ranges::find(inks, code, &Ink::code);
  if (ink != std::end(inks)) return ink->shown;
  const bool between_blue_and_cyan = code.red() == 0 && code.blue() == Col::blue.blue();
  // Pure blue and pure cyan have entries of their own and were found above, so what gets here is a
  // shade between them, with any amount of green. Other codes missing from the table are shown
  // unchanged.
  return between_blue_and_cyan ? Palette::water : code;
}

Vec2 pixel_of(Cell cell) { return corner_of(cell) / cell_size; }

/// Rock that touches nothing but rock. Left dark, it keeps the walls of a revealed map outlines.
bool buried(Cell cell) {
  // Asks the floor's true layout, not the explored map, so the answer does not change as
  // neighbours are discovered. Cells beyond the floor are clipped away and do not count as open:
  // in a corner only four cells are tested.
  for (const Cell near : Region::around(cell, 1).clipped(whole_floor)) {
    if (dungeon().mm_grid[near] != wall_code) return false;
  }
  return true;
}

// At the cell's own pixel on every system, as the wall mask is: the runtime draws alike everywhere.
void paint(Cell cell) {
  const Colour ink = buried(cell) ? Palette::ink : ink_for(explored().new_grid[cell]);
  rt::gfx().draw_point(pixel_of(cell), ink);
}

/// The cells of a view centred on the player, and a few more.
Region painter_reach(Vec2 player) {
  const Cell first = nearest_cell((player - view_size / 2) / cell_size) - painter_margin;
  // The margin is added twice, as the first cell has already moved back by one. For a view 20
  // cells wide and a player at column 30, the columns run from 18 to 42.
  const Cell last = first + nearest_cell(view_size / cell_size) + painter_margin * 2;
  return Region{first.x, first.y, last.x, last.y}.clipped(whole_floor);
}

struct MapSelector {
  double mapselect = 0;  ///< its frame
};

}  // namespace

void active_artist(Vec2 player) {
  // Without a surface nothing is marked as done, so the cells stay due for a later call.
  if (!surfaces().minimap.exists()) return;
  const auto target = rt::gfx().target(surfaces().minimap);
  ExploredMap& map = explored();
  constexpr int due = static_cast<int>(Paint::due);

  for (int painted = 0; painted < cells_painted_a_frame; ++painted) {
    const SpiralFind next = grid_find_xy_min(map.drawn_grid, painter_reach(player), due);
    if (next.value != due) {
      flow().Dalarm[ControllerAlarm::resume_minimap] = painter_rest;
      // keep_minimap calls in only while this is set, so clearing it spares the search in every
      // frame until the alarm.
      map.activearting = false;
      return;
    }
    paint(next.cell);
    // Without this the next search would find the same cell again.
    map.drawn_grid[next.cell] = Paint::done;
  }
}

void refresh_minimap() {
  // Returns with minimap_refresh still set, so the request is not lost.
  if (!surfaces().minimap.exists()) return;
  const auto target = rt::gfx().target(surfaces().minimap);
  rt::gfx().clear();
  ExploredMap& map = explored();
  for (const Cell cell : whole_floor.grown(-1)) {
    // Leaves drawn_grid alone: a cell still due is painted here and once more by active_artist.
    if (map.seen(cell) && map.new_grid[cell] != never_painted) paint(cell);
  }
  map.minimap_refresh = false;
}

void draw_map(Vec2 at) {
  constexpr double halo_opacity = 0.5;
  constexpr double cell_opacity = 0.3;
  const Vec2 unit = display().hud_unit();
  double& mapselect = floor_state<MapSelector>().mapselect;
  const int mapselectmax = rt::sprites().frame_count(Spr::minimap_selector_spr);
  // Wraps round and keeps the fraction, so the pace stays even: with 4 frames, 3.9 + 0.33 comes to
  // 0.23.
  mapselect = std::fmod(mapselect + selector_frames_a_tick * inde_time_factor(), mapselectmax);

  const auto smooth = rt::gfx().use(rt::Filter::smooth);
  // The map is drawn twice, first blurred as a glow and then sharp on top, so that single cells
  // stay readable.
  rt::gfx().draw_surface(surfaces().minimap, at, {.scale = unit, .alpha = halo_opacity});
  rt::gfx().set_filter(rt::Filter::point);
  rt::gfx().draw_surface(surfaces().minimap, at, {.scale = unit, .alpha = cell_opacity});
  rt::gfx().draw_sprite(Spr::minimap_selector_spr,
                        at + pixel_of(eyes().player_fov - Cell{1, 1}) * unit,
                        {.frame = mapselect, .scale = unit, .colour = Col::red});
  if (rt::host().debug_mode()) Clockwork_Rogue_Debug(at);
}

void draw_minimap_window(Vec2 player, double opacity) {
  constexpr double mark_opacity = 0.75;
  Surface_Check(SurfaceIndex::minimap);
  if (!surfaces().minimap.exists()) return;

  const Display& d = display();
  const Vec2 corner{d.wf, PCD[Gui::hud_minimap_y]};
  const Vec2 to_player{window_reach, window_reach};
  {
    const ShaderUniforms& uniforms = shader_uniforms();
    const auto shader = rt::gfx().use(uniforms.minimap.shader);
    rt::gfx().set_sampler(uniforms.minimap, surfaces().minimap);
    // The shader is given the top-left cell, not the player's: a player at pixel (40, 30) gives
    // (27, 17). Near the floor's edge this goes below 0.
    rt::gfx().set(uniforms.Minimap_Uniforms, pixel_of(map_cell_of(player)) - to_player);
    rt::gfx().draw_sprite(Spr::minimap_window_spr, corner,
                          {.scale = d.hud_unit(), .alpha = opacity});
  }
  // The map moves under the player, so the mark has a fixed place. It is drawn outside the block
  // above, which ends the use of the shader.
  rt::gfx().draw_sprite(
      Spr::pixel_spr, corner + to_player * d.hud_unit(),
      {.scale = d.hud_unit(), .colour = Col::red, .alpha = mark_opacity * opacity});
}

}  // namespace mv
