/*
 * Works in two passes that share a record kept for the floor. The first paints the pools in view
 * onto the water surface, cuts their banks and adds mirrored things, noting which part of the room
 * was painted and where the water lies. The second copies just that wet part back to its place in
 * the room, so it relies on the first having run.
 */
#include "render/water_layer.h"

#include "actors/creatures/entity.h"
#include "actors/creatures/sheets.h"
#include "actors/objects/water.h"
#include "asset_numbers.h"
#include "render/surfaces.h"
#include "runtime/world/world.h"

namespace mv {
namespace {

constexpr double reflection_drop = 8;  // room pixels
constexpr double reflection_opacity = 0.65;

struct WaterLayer {
  Rect painted;             ///< the part of the room that the surface holds
  std::optional<Rect> wet;  ///< round all the water in it; nothing else need be drawn
};
WaterLayer& water_layer() { return floor_state<WaterLayer>(); }

std::optional<Rect> water_within(const Rect& area) {
  std::optional<Rect> wet;
  for (const rt::Instance& pool : rt::instances_of(Obj::water)) {
    const Rect box = pool.bbox();
    if (!box.overlaps(area)) continue;
    // The first pool starts the box and later ones widen it: spans 0 to 16 and 48 to 64 give 0 to
    // 64, dry gap included. Boxes are joined whole, so the result can reach beyond `area`.
    const Rect so_far = wet.value_or(box);
    wet = Rect{std::min(so_far.left, box.left), std::min(so_far.top, box.top),
               std::max(so_far.right, box.right), std::max(so_far.bottom, box.bottom)};
  }
  return wet;
}

// The negative vertical scale turns the picture upside down; position, tint and angle stay those
// of the thing itself.
void reflect(const rt::Instance& thing, double frame, double scale = 1) {
  rt::gfx().draw_sprite(thing.sprite_index, thing.position() + Vec2{0, reflection_drop},
                        {.frame = frame,
                         .scale = thing.image_scale * Vec2{scale, -scale},
                         .angle = thing.image_angle,
                         .colour = thing.image_blend,
                         .alpha = thing.image_alpha * reflection_opacity});
}

void reflect_all(rt::ObjectId type) {
  for (const rt::Instance& thing : rt::instances_of(type)) reflect(thing, thing.image_index);
}

void draw_reflections() {
  const auto on_water = rt::gfx().use(rt::Blend::reflection);
  for (const rt::ObjectId part : {Obj::FD_leaf, Obj::Flora_Demora, Obj::True_Flora_Demora}) {
    reflect_all(part);
  }
  for (const entity& creature : rt::instances_of<entity>()) {
    if (!creature.visible || creature.is_submerged) continue;
    const int facing = static_cast<int>(creature.square_direction);
    // The sheet holds one run of walking frames for each direction. If `walk_frames` were 4, index
    // 5.5 with facing 2 would give 1.5 + 8 = 9.5.
    reflect(creature, std::fmod(creature.image_index, walk_frames) + facing * walk_frames,
            sheet_scale);
  }
  reflect_all(Obj::melee_weapon_basic);
}

void cut_banks() {
  const auto subtract = rt::gfx().use(rt::Blend::subtract);
  for (const water& pool : rt::instances_of<water>()) {
    if (pool.border == water::no_border) continue;
    rt::gfx().draw_sprite(Spr::pool_edge_spr, pool.position(),
                          {.frame = pool.border, .scale = pool.image_scale});
  }
}

void draw_water() {
  for (const water& pool : rt::instances_of<water>()) pool.draw_self();
  // Comes after all the pools, or a neighbour drawn later could fill a bank that was already cut.
  cut_banks();
  draw_reflections();
}

}  // namespace

void Water_Surface() {
  Surface_Check(SurfaceIndex::water);
  WaterLayer& layer = water_layer();
  // Cleared before any return, so that a step which paints nothing cannot leave the last step's
  // area to be drawn.
  layer.wet.reset();
  if (!surfaces().WAT.exists() || !rt::gfx().draws()) return;

  const auto target = rt::gfx().target(surfaces().WAT);
  const auto view = rt::gfx().view(rt::world().view().area());
  // Read once the view is set, since it is the area of that view which the surface will hold.
  layer.painted = rt::gfx().visible_area();
  layer.wet = water_within(layer.painted);
  // The old picture may stay on the surface, because an empty `wet` keeps it from being drawn.
  if (!layer.wet) return;
  rt::gfx().clear();
  draw_water();
}

void draw_water_layer() {
  const auto& [painted, wet] = water_layer();
  const rt::Surface& WAT = surfaces().WAT;
  if (!wet || !WAT.exists()) return;
  // Surface pixels to a room pixel. With 1920 pixels for 480 of the room it is 4: water 100 to the
  // right of the painted corner is read from pixel 400 and drawn at a quarter of its size.
  const Vec2 zoom = WAT.size() / painted.size();
  const Rect part = Rect::at((wet->corner() - painted.corner()) * zoom, wet->size() * zoom);
  rt::gfx().draw_surface_part(WAT, part, wet->corner(), {.scale = Vec2{1, 1} / zoom});
}

}  // namespace mv
