#pragma once

#include <vector>

#include "core/basics.h"
#include "core/objects.h"
#include "runtime/world/instance.h"

// Things to put on a floor while looking for a fault. The game itself makes neither.

namespace mv {

/// Walks a list of cells, trailing sparks, and is gone at its end.
class debug_sprite : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::debug_sprite;

  void on_step() override;

  std::vector<Cell> path_list;
  int current_node = 0;
  int reverse = 1;  ///< from node to node: -1 walks the list backward

 private:
  bool on_path() const { return current_node >= 0 && current_node < std::ssize(path_list); }
};

/// Marks the cell whose corner it stands on, even in the dark.
class debugging_point : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::debugging_point;

  void on_draw() override {}
  /// For the GUI pass.
  void draw_marker() const;

  Colour mcolor = Col::yellow;
};

}  // namespace mv
