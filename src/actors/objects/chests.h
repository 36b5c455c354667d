#pragma once

#include "actors/objects/breakables.h"

namespace mv {

/// Breaks open, lets out what it carries and fades away in rays of light. What each kind holds and
/// how it looks is a row of a table.
class treasure_chest_basic : public breakable_basic {
 public:
  static constexpr rt::ObjectId object = Obj::treasure_chest_basic;

  void on_create() override;
  void on_draw() override;

  Carry carry;  ///< thieves go for a chest with gold in it
  /// Whether it draws itself. Once the entity layer has drawn it, that layer shows it instead.
  bool true_draw = true;

 protected:
  void fall_apart() override;

 private:
  void draw_rays() const;

  int palette_index = 0;
  bool fade = false;  ///< it is open
  double rotr = 0;    ///< the rays' angle
};

}  // namespace mv
