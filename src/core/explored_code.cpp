/*
 * Turns an explored map into packed run-length text and back. Only seen or unseen is stored for
 * each cell, so colours come from the full map on reading. Writer and reader must agree that a
 * marker's number is one less than its run.
 */
#include "core/explored_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>

#include "core/dungeon.h"
#include "core/text/packing.h"

namespace mv {
namespace {

constexpr char unseen_marker = '%';
constexpr char seen_marker = '$';
constexpr int floor_cells = room_width_height * room_width_height;

char marker_of(Colour cell) { return cell == unseen ? unseen_marker : seen_marker; }

}  // namespace

std::string explored_map_key(int floor_level) { return fmt::format("level {} FOW", floor_level); }

std::string convert_nmap(const Grid<Colour>& explored) {
  const std::span<const Colour> cells = explored.cells();
  std::string fow_code;
  for (auto run = cells.begin(); run != cells.end();) {
    const char marker = marker_of(*run);
    const auto next =
        std::find_if(run, cells.end(), [&](Colour c) { return marker_of(c) != marker; });
    const bool first = run == cells.begin();
    const bool last = next == cells.end();
    const auto length = next - run;

    fow_code += marker;
    // A single cell inside the map is a bare marker. Three unseen, one seen and two unseen cells
    // become %2$%1. A run that fills the whole grid writes its full length, which reads back one
    // too long and is cut to fit.
    if (first || last || length > 1)
      fow_code += std::to_string(first && last ? length : length - 1);
    run = next;
  }
  // Never more than a character a cell and a few besides, far below what packing refuses.
  return string_compress(fow_code).value();
}

bool unconvert_ngrid(Grid<Colour>& explored, std::string_view packed,
                     const Grid<Colour>& full_map) {
  const std::optional<std::string> fow_code = string_decompress(packed);
  if (!fow_code) return false;

  // Copying first gives every cell its seen colour, so only unseen runs need painting. Cells
  // beyond the end of the text keep the copied colour.
  explored = full_map;
  std::span<Colour> left = explored.cells();
  for (std::size_t read = 0; read < fow_code->size() && !left.empty();) {
    const char marker = (*fow_code)[read++];
    // Stray characters are skipped without using up cells.
    if (marker != unseen_marker && marker != seen_marker) continue;
    const RunLength run = string_get_reals(*fow_code, read + 1);
    read += run.digits;

    // Clipping to what is left keeps an overlong run inside the grid.
    const std::size_t cells = std::min<std::size_t>(run.cells, left.size());
    if (marker == unseen_marker) std::ranges::fill(left.first(cells), unseen);
    left = left.subspan(cells);
  }
  return true;
}

RunLength string_get_reals(std::string_view text, std::size_t position) {
  int digits = 0;
  int value = 0;
  for (std::size_t i = position - 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // The cap stops a long number from overflowing, while its digits are still counted so that the
    // caller skips them all.
    value = std::min(value * 10 + (text[i] - '0'), floor_cells);
    ++digits;
  }
  return {.digits = digits, .cells = value + 1};
}

}  // namespace mv
