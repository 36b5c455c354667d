/*
 * Draws one part of a figure at a time. The three public functions differ in how they choose the
 * frame and sprite; draw_part then applies pose, outline and mirroring for them all. The part
 * number is used as an index unchecked, so it must lie within `parts`.
 */
#include "render/figure_parts.h"

#include "actors/creatures/sheets.h"
#include "runtime/graphics/graphics.h"

namespace mv {
namespace {

constexpr double outline_scale = 1.11;

void draw_part(const FigurePart& part, double frame, const FigurePose& pose, FigurePass pass) {
  Vec2 scale = part.scale * (pass.outline ? outline_scale : 1);
  // The negative y scale turns the sprite upside down, on top of the pose's own mirror scale.
  if (pass.mirror) scale = scale * pose.mirror_scale * Vec2{1, -1};
  rt::gfx().draw_sprite(part.sprite, pose.at + part.offset + Vec2{0, pose.z},
                        {.frame = frame,
                         .scale = scale,
                         .angle = part.angle,
                         .colour = pass.outline ? Col::black : part.colour,
                         .alpha = part.alpha});
}

int facing_of(const FigurePose& pose) { return static_cast<int>(pose.square_direction); }

}  // namespace

void draw_array(std::span<const FigurePart> parts, int part, const FigurePose& pose,
                FigurePass pass) {
  draw_part(parts[part], part == 0 ? pose.head_spin : facing_of(pose), pose, pass);
}

void draw_anime_array(std::span<const FigurePart> parts, int part, const FigurePose& pose,
                      FigurePass pass) {
  // Frames are grouped by facing: with 4 walk frames, facing 2 and image index 1 give frame 2 * 4
  // + 1 = 9.
  draw_part(parts[part], facing_of(pose) * walk_frames + pose.image_index, pose, pass);
}

void draw_array_sprite(std::span<const FigurePart> parts, int part, const FigurePose& pose,
                       FigurePass pass, rt::SpriteId sprite, double widen) {
  FigurePart shown = parts[part];
  shown.sprite = sprite;
  shown.scale.x *= widen;
  // draw_part adds `pose.z` again, so taking it off here keeps the mirror image in place while the
  // figure rises or sinks.
  if (pass.mirror) shown.offset.y -= pose.z;
  draw_part(shown, pose.image_index, pose, pass);
}

}  // namespace mv
