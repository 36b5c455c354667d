/*
 * Draws a creature in layers: what it holds behind the body, then the body, then what it holds in
 * front. Each drawing starts from a Pose, which takes its values from the creature unless the
 * caller overrides some, so that the same passes serve the floor, a shadow and a drawing
 * elsewhere. The body pass picks between plain, wavering, swimming and outlined drawing, while
 * held things get their edge without the outline shader. The creature itself is only read here;
 * its bob, squash and depth are worked out before drawing.
 */
#include "actors/creatures/figure.h"

#include "actors/creatures/shadow_copy.h"
#include "actors/creatures/sheet_canvas.h"
#include "asset_numbers.h"
#include "core/floor_flow.h"
#include "core/numbers.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/instances.h"

namespace mv {
namespace {

using rt::gfx;

constexpr double outline_width = character_outline * sheet_zoom;  ///< sheet pixels
constexpr double held_scale = 0.75;
constexpr int charged_staff_frame = 7;

/// Where things are held for one facing, in pixels right of the creature's middle.
struct Hold {
  double blade, blade_hand;
  double staff_hand;
  double shield;
  double mirror;  ///< -1 turns the weapon over
};
// One row for each Side, in the order of that enum's values, so the two have to be changed
// together.
constexpr EnumArray<Side, Hold, 4> holds{{{
    {.blade = -2, .blade_hand = -2.5, .staff_hand = -2, .shield = 3, .mirror = 1},
    {.blade = 3, .blade_hand = 2.5, .staff_hand = 2.5, .shield = -3, .mirror = -1},
    {.blade = 2, .blade_hand = 1.5, .staff_hand = 1, .shield = -3, .mirror = -1},
    {.blade = -3, .blade_hand = -3.5, .staff_hand = -3.5, .shield = 3, .mirror = 1},
}}};

/// One drawing of a creature.
struct Pose {
  // The defaults below are worked out in the order of declaration, and later ones read earlier
  // ones: everything reads `self`, `facing` reads `swing`, and `keeps_red` reads `red`. Keep that
  // order when adding a field; designated initialisers need it too.
  const entity& self;
  Vec2 at = self.position();
  Vec2 scale = self.image_scale;
  Vec2 squash = self.figure.draw_scale;
  double angle = self.image_angle;
  Colour blend = self.image_blend;
  double alpha = self.image_alpha;
  bool submerged = self.is_submerged;

  const rt::Instance* swing = self.M.get();
  // During a swing the body faces along the weapon, not its heading. The angle is wrapped first
  // because the facing functions expect 0 to 360: -90 becomes 270, which is down. An exact
  // diagonal gives right.
  Side facing = swing ? find_fdir(wrap360(swing->image_angle)) : self.square_direction;
  bool red = self.true_hit && self.melee_hit;
  bool keeps_red = red;  ///< a red blend is drawn as such, and not as white

  /// A burning or recoiling creature is tinted red too, but only a landed hit shows it.
  Colour tint() const { return blend == Col::red && !keeps_red ? Col::white : blend; }
  Vec2 body() const { return {at.x, at.y + self.z}; }
  Vec2 point(double across, double down) const { return at + Vec2{across, self.z + down} * squash; }
  int frame() const { return self.sheet_frame(facing); }
};

/// Readies the outline shader. The sprite must then be drawn larger by the factor returned.
Vec2 set_outline(rt::Shader shader, Vec2 size, double thickness, bool red) {
  // The outline as a fraction of the sprite, for the shader. The growth leaves room for it on both
  // sides: 1 pixel round a sprite of 16 is 1/16, so the factor is 1.125 and the quad is 18 wide.
  // `size` must not be zero.
  const Vec2 pixel = Vec2{thickness, thickness} / size;
  gfx().set(gfx().uniform(shader, "pixelW"), pixel.x);
  gfx().set(gfx().uniform(shader, "pixelH"), pixel.y);
  gfx().set(gfx().uniform(shader, "red"), red ? 1 : 0);
  return Vec2{1, 1} + pixel * 2;
}

void draw_with_outline(rt::SpriteId id, Vec2 at, rt::Look look, double thickness, bool red) {
  const rt::Sprite& sprite = rt::sprites()[id];
  // Leaves before the size of a sprite without frames is used as a divisor.
  if (sprite.frames.empty()) return;
  const rt::Shader outline = gfx().shader("outline");
  const Vec2 growth = set_outline(outline, sprite.size(), thickness, red);
  // The quad has to grow about its middle, wherever the origin is.
  const Vec2 drift = (sprite.size() / 2 - sprite.origin) * (growth - Vec2{1, 1}) * look.scale;
  // With the origin in the top left corner of a 16-pixel sprite and a growth of 1.125, the drift
  // is 8 * 0.125 = 1, so the quad moves one pixel left and up. An origin in the middle gives no
  // drift. Turning the shift by the look's angle keeps this right for rotated sprites.
  at -= rt::along(look.angle, drift.x) + rt::along(look.angle - 90, drift.y);
  look.scale = look.scale * growth;
  // The shader stays in use for as long as this object lives, so it has to be in scope when the
  // sprite is drawn.
  const auto shader = gfx().use(outline);
  gfx().draw_sprite(id, at, look);
}

/// Only the head and shoulders show above deep water.
void draw_swimmer(const Pose& pose, rt::Look look) {
  constexpr double rows_shown = 24;
  constexpr Vec2 corner{-5, -1};
  const rt::Shader outline = gfx().shader("outline");
  const Vec2 growth = set_outline(outline, {sheet_cell, sheet_cell}, outline_width, pose.red);
  // A part is placed by its corner, so it moves out by the outline's width to keep the visible
  // rows where they were.
  const Vec2 margin = look.scale * outline_width;
  look.scale = look.scale * growth;
  look.angle = 0;
  const auto shader = gfx().use(outline);
  // The look is already enlarged by the growth. Dividing the height by it cancels that, so the
  // strip drawn is 24 rows plus the outline high, in sheet pixels before the look's own scale.
  gfx().draw_sprite_part(pose.self.sprite_index,
                         {0, 0, sheet_cell, (outline_width + rows_shown) / growth.y},
                         pose.at + corner - margin, look);
}

void draw_wavering(const Pose& pose, const shadow_copy& copy) {
  // The copy's corners are relative to its body, and are moved to the drawing's place in a local
  // array so that the stored shape stays as it is.
  std::array<Vec2, 4> corners = copy.SD;
  for (Vec2& corner : corners) corner += pose.body();
  const auto shader = gfx().use(gfx().shader("greyscale"));
  gfx().draw_sprite_quad(copy.sprite_index, corners, {.frame = pose.frame(), .alpha = pose.alpha});
}

bool slot_picture_pending() {
  constexpr double picture_ticks = 30;
  // A negative counter means that no picture is due; from 0 up to, but not including, 30 one is
  // pending.
  return flow().save_pic >= 0 && flow().save_pic < picture_ticks;
}

void draw_entity_core(const Pose& pose) {
  const entity& self = pose.self;
  const rt::Look look{.frame = pose.frame(),
                      .scale = pose.squash * sheet_scale,
                      .angle = pose.angle,
                      .colour = pose.tint(),
                      .alpha = pose.alpha};
  // The order of the cases matters. A pending picture overrides all the others and uses no shader.
  // A shadow copy wavers unless a landed hit shows on it; then it falls through to the outlined
  // drawings, which can turn red.
  if (slot_picture_pending()) {
    gfx().draw_sprite(self.sprite_index, pose.body(), look);
  } else if (const auto* copy = rt::as<shadow_copy>(&self); copy && !pose.red) {
    draw_wavering(pose, *copy);
  } else if (pose.submerged) {
    draw_swimmer(pose, look);
  } else {
    draw_with_outline(self.sprite_index, pose.body(), look, outline_width, pose.red);
  }
}

/// A held thing is edged by dark copies of itself, which unlike the shader keep the batch whole.
void draw_edged(const Pose& pose, rt::SpriteId sprite, Vec2 at, const rt::Look& look) {
  rt::Look edge = look;
  edge.colour = Col::black;
  // At an alpha of 0.5 each copy gets 0.0625, and four of them overlapping cover only about 0.23.
  // At full alpha the copies stay solid.
  edge.alpha = std::pow(look.alpha, 4);  // the copies overlap, and would show through a faint one
  const Vec2 width = pose.scale * character_outline;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    gfx().draw_sprite(sprite, at + corner * width, edge);
  }
  gfx().draw_sprite(sprite, at, look);
}

void draw_skin(const Pose& pose, Vec2 at, Vec2 scale) {
  gfx().draw_sprite(Spr::pixel_spr, at,
                    {.scale = scale, .colour = pose.self.hand_color, .alpha = pose.alpha});
}

/// Dark right after a cast, and full when the cooldown is over.
double staff_frame(const entity& self) {
  // With a cooldown of 40 ticks and 10 left, this is 0.25, and 0.75 * 7 = 5.25 gives frame 5. The
  // clamp covers an alarm that has run below zero or is longer than the cooldown. `staff_pulse`
  // must not be zero.
  const double left = self.Dalarm[ActorAlarm::weapon_ready] / self.figure.staff_pulse;
  return rt::nearest(std::clamp(1 - left, 0.0, 1.0) * charged_staff_frame);
}

void draw_weapon(const Pose& pose) {
  constexpr double blade_drop = 2, hand_drop = 1.5, half_hand = 0.5, upright = 90;
  const Figure& figure = pose.self.figure;
  // While something swings, neither the held weapon nor its hand is drawn here.
  if (pose.swing || figure.onhand.grip == OnHand::Grip::none) return;

  const Hold& hold = holds[pose.facing];
  const bool staff = figure.onhand.grip == OnHand::Grip::staff;
  rt::Look look{.colour = pose.tint(), .alpha = pose.alpha};
  if (staff) {
    look.frame = staff_frame(pose.self);
    // Behind the body it sways with the walk; in front it keeps the image's own scale.
    look.scale = (pose.facing == Side::up ? pose.squash : pose.scale) * Vec2{hold.mirror, 1};
    const double shaft = hold.staff_hand + half_hand;
    draw_edged(pose, figure.onhand.weapon, pose.point(shaft, figure.wield_y), look);
  } else {
    // The blade is turned upright, which lays its sprite's y axis across the screen. Mirroring y
    // therefore flips it left to right, as mirroring x does for the staff.
    look.scale = pose.scale * Vec2{1, hold.mirror} * held_scale;
    look.angle = upright + figure.wield_wave;
    draw_edged(pose, figure.onhand.weapon, pose.point(hold.blade, figure.wield_y + blade_drop),
               look);
  }
  const double hand = staff ? hold.staff_hand : hold.blade_hand;
  // Comes after the weapon, so that the hand lies over the grip.
  draw_skin(pose, pose.point(hand, figure.wield_y + hand_drop), pose.squash);
}

void draw_shield(const Pose& pose) {
  const Figure& figure = pose.self.figure;
  // The bob is subtracted here and added for the weapon, so the shield rises as the weapon sinks.
  draw_edged(pose, figure.onhand.shield, pose.point(holds[pose.facing].shield, 1 - figure.wield_y),
             {.frame = static_cast<int>(pose.facing),
              .scale = pose.scale * held_scale,
              .angle = pose.facing == Side::right ? pose.angle : 0,
              .colour = pose.tint(),
              .alpha = pose.alpha});
}

void draw_eyelids(const Pose& pose) {
  constexpr double eye_row = -2;
  const Figure& figure = pose.self.figure;
  if (figure.eyeblink <= 0 || figure.face_covered || pose.self.is_shadow) return;
  const Vec2 squash = pose.squash;
  // Only the lids of a face turned right follow the squash of the walk both ways.
  const Vec2 lid = pose.facing == Side::right  ? Vec2{squash.x, figure.eyeblink * squash.y}
                   : pose.facing == Side::left ? Vec2{squash.x, figure.eyeblink}
                                               : Vec2{1, figure.eyeblink};
  const auto eyelid = [&](double across) {
    draw_skin(pose, pose.point(across, figure.entity_height + eye_row), lid);
  };
  if (pose.facing == Side::right) eyelid(0);
  if (pose.facing == Side::left) eyelid(-1);
  if (pose.facing == Side::down) {
    eyelid(1);
    eyelid(-2);
  }
}

// Shares the held things out with `draw_entity_front`. Facing up, both lie behind the body; facing
// down, both lie in front; sideways, the shield is behind and the weapon in front. A change to one
// pass needs its counterpart in the other, or a thing is drawn twice or not at all.
void draw_entity_back(const Pose& pose) {
  if (pose.facing == Side::up) draw_weapon(pose);
  if (pose.facing != Side::down) draw_shield(pose);
}

void draw_entity_front(const Pose& pose) {
  if (pose.facing == Side::up) return;
  draw_eyelids(pose);
  draw_weapon(pose);
  if (pose.facing == Side::down) draw_shield(pose);
}

void draw_held(const Pose& pose, void (*pass)(const Pose&)) {
  if (pose.submerged || !pose.self.figure.draw_wielded) return;
  if (!pose.red) return pass(pose);
  const auto shader = gfx().use(gfx().shader("red_tint"));
  pass(pose);
}

void draw_figure(const Pose& pose) {
  draw_held(pose, draw_entity_back);
  draw_entity_core(pose);
  draw_held(pose, draw_entity_front);
}

void draw_in_place(const Pose& pose) {
  constexpr Vec2 waterline{0, 4.75}, ripple_scale{1, 1.25};
  draw_figure(pose);
  // An exact comparison works because `find_footing` and `wade` assign this very constant.
  if (pose.self.z == entity::wading_depth) {
    gfx().draw_sprite(Spr::wading_cover_spr, pose.at + waterline,
                      {.scale = pose.squash * ripple_scale});
  }
  if (pose.self.status.frozen) gfx().draw_sprite(Spr::ice_block_spr, pose.body());
}

}  // namespace

int entity::sheet_frame(Side facing) const {
  return SheetCell{facing, rt::floor_int(image_index) % walk_frames}.frame();
}

void entity::on_draw() {
  constexpr double reach = 16;  // of anything it may hold
  constexpr Vec2 shadow_offset{-0.6, 3.5}, shadow_scale{1.2, 0.65};
  constexpr double shadow_alpha = 0.45, copy_alpha = 0.6;
  // The area is widened so that a creature whose middle is just out of view still shows what it
  // holds at the edge.
  if (!gfx().draws() || !gfx().visible_area().grown(reach).contains(position())) return;

  // Nothing is cast on the ground while it stands in water or lava, where `z` is above 0.
  if (z <= 0 && !status.asleep) {
    gfx().draw_sprite(Spr::creature_shadow_spr, position() + shadow_offset,
                      {.scale = figure.draw_scale * shadow_scale,
                       .colour = Col::black,
                       .alpha = shadow_alpha * image_alpha});
  }
  if (!is_shadow) return draw_entity(*this);
  const auto smooth = gfx().use(rt::Filter::smooth);
  draw_in_place({.self = *this, .blend = Col::dark_grey, .alpha = image_alpha * copy_alpha});
}

void draw_entity(const entity& self) { draw_in_place({.self = self}); }

void draw_entity(const entity& self, Vec2 at) { draw_in_place({.self = self, .at = at}); }

void draw_player_new(const entity& self, Vec2 at, const rt::Look& look) {
  // The look's scale replaces the squash too, so the walk does not stretch this drawing, while the
  // facing and frame still come from the creature. `draw_figure` is called directly, which leaves
  // out the water's cover and the ice.
  draw_figure({.self = self,
               .at = at,
               .scale = look.scale,
               .squash = look.scale,
               .angle = look.angle,
               .blend = look.colour,
               .alpha = look.alpha,
               .submerged = false,
               .red = false,  // its line stays dark, and held things keep their colours
               .keeps_red = self.true_hit});
}

void draw_outlined(rt::SpriteId sprite, Vec2 at, const rt::Look& look, double thickness) {
  draw_with_outline(sprite, at, look, thickness, false);
}

}  // namespace mv
