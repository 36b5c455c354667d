#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/basics.h"

namespace mv {

/// The tile codes that have a picture.
std::vector<int> List_Tiles();
/// The number of every object type.
std::vector<int> List_Objects();
/// Whether none of the objects bears the name of `object`.
bool check_name(std::span<const int> objects, int object);

enum class PaletteKind { tiles, objects };

/// A scrolling column of things to paint with, at the window's left. It runs round.
struct PaletteColumn {
  PaletteKind kind;
  std::vector<int> entries;
  int scroll = 0;

  /// Its edges in the window.
  Rect area() const;
  /// The index of the entry shown nearest to a height in the window.
  int index_at(double y) const;
  void draw(std::optional<int> picked) const;

 private:
  int index_in_row(int row) const;
};

}  // namespace mv
