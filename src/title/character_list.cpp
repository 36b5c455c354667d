/*
 * Moves the title's list on by a step at a time and reports when the player starts the selected
 * row. Each step tilts the portraits, slides the next row in and then reads either the pad or the
 * pointer. The pad moves the selection and the scroll eases after it; the pointer scrolls by drag,
 * flick or wheel and selects by a tap. Both work on the same scroll and selection, which the
 * drawing code reads.
 */
#include "title/character_list.h"

#include <cmath>
#include <utility>

#include "core/controls.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/timing.h"

namespace mv {
namespace {

/// Row 0's centre, measured from the list's offset.
constexpr double first_centre = 3 * CharacterList::spacing - 45;

Vec2 hud_position(const rt::Pointer& pointer) {
  return pointer.gui_position() / display().hud_unit();
}

/// One swing each way as `share` goes from 0 to 1, in degrees.
double wiggle(double share) {
  constexpr double reach = 20;
  return reach * std::sin(2 * std::numbers::pi * share);
}

/// 1 for down, -1 for up, else 0.
int pad_direction(const rt::Pad& pad) {
  constexpr double threshold = 0.33;
  const double lean = pad.axis(rt::PadAxis::left_y);
  const auto down = [&pad](rt::PadButton button) {
    return pad.held(button) || pad.pressed(button);
  };
  if (lean > threshold || down(rt::PadButton::down)) return 1;
  return lean < -threshold || down(rt::PadButton::up) ? -1 : 0;
}

/// What is left of a flick after one more step.
double coast(double inertia) {
  // Taking a fixed amount from a smaller speed would carry it past zero and turn the list round,
  // so the last stretch shrinks by a share instead. With a friction of 0.5, a speed of 1.2 goes to
  // 0.7, 0.2 and then 0.08.
  constexpr double pixels_lost = 2, share_kept = 0.4;
  const double friction = pixels_lost / display().hf;
  return std::abs(inertia) > friction ? inertia - friction * rt::sign(inertia)
                                      : inertia * share_kept;
}

}  // namespace

Rect CharacterList::row_area(int row) const {
  const double centre = vscroll + first_centre + row * spacing;
  return {left, centre - hh / 2, hud_width, centre + hh / 2};
}

bool CharacterList::step() {
  tilt_portraits();
  slide_in();
  const bool play = controls().controller_enabled ? follow_pad() : follow_pointer();
  // can_play() comes last and so judges the row that this step's input left selected.
  return play && can_play();
}

void CharacterList::slide_in() {
  constexpr double share = 0.7, arrived_pixels = 0.5, glide_gain = 0.333;
  // With the last row in, listro is one past the end and must not be used as an index.
  if (listro == psls()) return;
  double& list_intro = psl[listro].list_intro;
  list_intro = rt::lerp(list_intro, 0, share);
  if (list_intro * display().wf >= arrived_pixels) return;
  list_intro = 0;
  ++listro;
  rt::audio().set_gain(Snd::title_glide_snd, glide_gain);
  Saudio_play_sound(Snd::title_glide_snd);
}

void CharacterList::tilt_portraits() {
  constexpr double pulse_per_tick = 0.12, pulse_end = 1.1988, strength = 0.6, settling = 0.5;
  if (!tilt_pulse_) {
    for (TitleRow& row : psl) row.tilt = dlerp(row.tilt, 0, settling, time_factor());
    return;
  }
  *tilt_pulse_ += pulse_per_tick * time_factor();
  // The swing reaches at most 12 degrees. At a time factor of 1 the pulse ends in its tenth step,
  // at 1.2, which fmod has wrapped into a second swing; the easing above then settles what is
  // left.
  psl[select].tilt = strength * wiggle(std::fmod(*tilt_pulse_, 1));
  if (*tilt_pulse_ > pulse_end) tilt_pulse_.reset();
}

bool CharacterList::follow_pad() {
  constexpr int frames_between_moves = 8;
  constexpr double rows_above = 0.7, scroll_per_row = hh * 1.1, easing = 1.0 / 3;
  const rt::Pad& pad = controls().pad();
  // A move sets this to 8 and it is counted down before the test, so a held direction moves on
  // every eighth step.
  if (pad_rest > 0) --pad_rest;
  if (const int by = pad_direction(pad); by != 0 && pad_rest == 0) {
    move_selection(by);
    pad_rest = frames_between_moves;
  }
  vscroll = rt::lerp(vscroll, -(select - rows_above) * scroll_per_row, easing);
  return pad.pressed(rt::PadButton::a);
}

void CharacterList::move_selection(int by) {
  // With characters at 1, 2 and 4 and a header at 3, a move down from 2 lands on 3 and goes on to
  // 4.
  select = std::clamp(select + by, 1, psls() - 1);
  // From row 1 on, a header always has a character on either side.
  if (!can_play()) select += by;
}

bool CharacterList::follow_pointer() {
  constexpr double per_wheel_notch = spacing / 2;
  bool play = false;
  if (const auto pointer = device_mouse_check_button_anypress(rt::MouseButton::left)) {
    const Vec2 at = hud_position(rt::input().pointer(*pointer));
    drag_ = {.pointer = *pointer, .pressed_at = at, .last_y = at.y};
    play = at.x > play_corner.left && at.y > play_corner.top;
  }
  if (drag_) {
    follow_drag();
  } else {
    inertia = coast(inertia);
  }
  vscroll = std::clamp(vscroll + inertia + rt::input().wheel() * per_wheel_notch, vsmin(), vsmax);
  return play;
}

void CharacterList::follow_drag() {
  const rt::Pointer& pointer = rt::input().pointer(drag_->pointer);
  const Vec2 at = hud_position(pointer);
  if (pointer.held()) {
    // The last movement before the release stays in inertia and becomes the flick.
    inertia = at.y - std::exchange(drag_->last_y, at.y);
    return;
  }
  // HUD units: a finger seldom lifts at the very pixel where it came down.
  constexpr double tremble = 1.5;
  if (pointer.released() && rt::distance(at, drag_->pressed_at) < tremble) tap(at);
  drag_.reset();
}

void CharacterList::tap(Vec2 at) {
  if (at.x <= tap_left || at.y >= play_corner.top) return;
  // The inverse of the centre in row_area(), so the two must change together. At a scroll of -12,
  // a tap at 55 gives 1.99 and picks row 2.
  const int row = rt::nearest_int((at.y - vscroll - first_centre) / spacing);
  if (row < 0 || row >= psls()) return;
  select = row;
  tilt_pulse_ = 0;
}

/// However long the list, its last row can be brought clear of the Play button.
double CharacterList::vsmin() const {
  constexpr double scroll_per_row = hh * 0.6;
  // The bottom of the last row at a scroll of 0, with half a gap, 2 units, to spare.
  const double length = first_centre + (psls() - 0.5) * spacing;
  return std::min(-psls() * scroll_per_row, play_corner.top - length);
}

}  // namespace mv
