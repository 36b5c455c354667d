/*
 * Shrinks the middle of the world surface to a small framed square and writes it as the PNG of the
 * current save slot. The request is marked as dealt with before the checks on slot, save and
 * surface, so a floor that fails one of them is not tried again on the next tick.
 */
#include "render/slot_picture.h"

#include <fmt/core.h>

#include "asset_numbers.h"
#include "core/basics.h"
#include "core/errors.h"
#include "core/floor_flow.h"
#include "core/progress.h"
#include "effects/messages.h"
#include "render/surfaces.h"

namespace mv {
namespace {

constexpr double ticks_before_picture = 6;

rt::Image slot_picture(const rt::Surface& world) {
  const rt::Surface picture = rt::gfx().make_surface(slot_picture_side, slot_picture_side);
  const auto target = rt::gfx().target(picture);
  rt::gfx().clear(Col::black, 1);
  {
    // Both guards end with this block, so neither applies to the frame drawn after it.
    const auto add = rt::gfx().use(rt::Blend::add);
    const auto smooth = rt::gfx().use(rt::Filter::smooth);
    // Half of the world each way: 640 by 360 gives 320 by 180 from (160, 90), scaled by 0.2 across
    // and about 0.36 down, so a wide view is squeezed and not cropped.
    const Rect middle = Rect::at(world.size() / 4, world.size() / 2);
    rt::gfx().draw_surface_part(world, middle, {}, {.scale = picture.size() / middle.size()});
  }
  rt::gfx().draw_sprite(Spr::slot_picture_frame_spr, {});
  return picture.read();
}

}  // namespace

std::string slot_picture_name(int slot) { return fmt::format("sav_{}.png", slot); }

void take_slot_picture_if_due() {
  if (flow().show_loading || flow().save_pic < ticks_before_picture) return;
  flow().save_pic = FloorFlow::picture_taken;
  flow().meta_pic_saved = true;

  // Only with its save: else the title would show a floor that the save is not on.
  const int slot = progress().Save_Index;
  if (slot < 1 || progress().save_behind || !surfaces().surf.exists()) return;
  const std::string name = slot_picture_name(slot);
  const rt::FileWrite written = rt::save_png(slot_picture(surfaces().surf), name);
  if (written.status == rt::FileWrite::Status::unfit) {
    tell_left_alone(name, written.in_the_way);
  } else if (!written) {
    MV_Error(fmt::format("{} could not be written: {}.", name, written.reason()), Severity::minor);
  }
}

}  // namespace mv
