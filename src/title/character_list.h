#pragma once

#include <optional>

#include "core/display.h"
#include "title/rows.h"

namespace mv {

/// The title's scrolling list, worked by pointer or by pad. It measures in HUD units.
class CharacterList {
 public:
  static constexpr double left = 100;
  static constexpr double hh = 13.67228464419476 * 1.35;  ///< a row's height
  static constexpr double spacing = hh + 4;
  static constexpr Rect play_corner{hud_width - 40, hud_height - 43.5 / 4, hud_width, hud_height};

  explicit CharacterList(TitleRows rows = {}) : psl(std::move(rows)) {}

  const TitleRows& rows() const { return psl; }
  int psls() const { return static_cast<int>(psl.size()); }
  int selected() const { return select; }
  bool can_play() const { return psl[select].selectable(); }
  double scroll() const { return vscroll; }
  /// Where a row stands once it has slid in.
  Rect row_area(int row) const;

  /// Each step while it shows. True when the player starts the selected row.
  bool step();

 private:
  static constexpr double vsmax = -12;
  /// A tap picks a row only right of this, clear of the portraits.
  static constexpr double tap_left = hud_width - 80;

  struct Drag {
    int pointer;
    Vec2 pressed_at;
    double last_y;
  };

  void slide_in();
  void tilt_portraits();
  bool follow_pad();
  void move_selection(int by);
  bool follow_pointer();
  void follow_drag();
  void tap(Vec2 at);
  double vsmin() const;

  TitleRows psl;
  int select = 1;
  int listro = 0;  ///< the row now sliding in
  double vscroll = vsmax;
  double inertia = 0;
  int pad_rest = 0;  ///< frames until the pad may move the selection again
  std::optional<Drag> drag_;
  std::optional<double> tilt_pulse_;
};

}  // namespace mv
