/*
 * Turns rooms drawn in symbols into binary level files. parse_rows reads the lines from top to
 * bottom, filling a legend from cell lines and replacing each symbol with bytes already in stored
 * form. level_file_of then joins those bytes layer by layer behind a short header, and bake_rooms
 * puts the result in place of the source.
 */
#include "bake/rooms.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "bake/files.h"

namespace bake {
namespace {

constexpr std::array<std::string_view, 6> layer_names = {"ground",  "wall",     "decoration",
                                                         "overlay", "creature", "object"};
constexpr std::size_t tile_layers = 4;
// The file gives width and height one byte each.
constexpr std::size_t longest_side = 255;

/// What one cell adds to each layer of the file.
using StoredCell = std::array<std::string, layer_names.size()>;

// The low byte comes first: 300 is stored as 44, then 1.
std::string stored_code(int code) {
  return {static_cast<char>(code), static_cast<char>(code >> 8)};
}
std::string stored_text(const std::string& text) { return text + '\0'; }

/// "cell SYMBOL", then any number of "LAYER VALUE".
StoredCell parse_cell(const Line& line) {
  StoredCell cell;
  cell.fill(stored_text("~"));
  // Layers the line does not name keep these defaults, code 0 for tiles and "~" for the rest.
  std::fill_n(cell.begin(), tile_layers, stored_code(0));
  for (std::size_t word = 2; word < line.words.size(); word += 2) {
    const std::size_t layer = std::ranges::find(layer_names, line.word(word)) - layer_names.begin();
    if (layer == layer_names.size()) line.fail("there is no layer " + line.word(word));
    const std::string& value = line.word(word + 1);
    if (layer >= tile_layers) {
      cell[layer] = stored_text(value);
    } else if (const int code = line.integer(value); std::in_range<std::uint16_t>(code)) {
      cell[layer] = stored_code(code);
    } else {
      line.fail("a tile code runs from 0 to 65535");
    }
  }
  return cell;
}

using Rows = std::vector<std::vector<StoredCell>>;

Rows parse_rows(const Lines& source) {
  std::map<std::string, StoredCell> legend;
  Rows rows;
  for (const Line& line : source) {
    if (line.has(0, "cell")) {
      // Rows copy their cells, so a symbol must be defined above its first use, and defining it
      // again changes only the rows below.
      legend[line.word(1)] = parse_cell(line);
      continue;
    }
    std::vector<StoredCell>& row = rows.emplace_back();
    for (const std::string& symbol : line.words) {
      if (!legend.contains(symbol)) line.fail(fmt::format("no cell is drawn as \"{}\"", symbol));
      row.push_back(legend[symbol]);
    }
    if (row.size() != rows.front().size()) line.fail("the rows differ in length");
    if (std::max(row.size(), rows.size()) > longest_side) line.fail("the room is too large");
  }
  if (rows.empty()) throw SourceError("a room has no rows");
  return rows;
}

}  // namespace

std::string level_file_of(const Lines& source) {
  const Rows rows = parse_rows(source);
  const std::size_t width = rows.front().size();

  std::string file = "MVRL";
  file += {static_cast<char>(width), static_cast<char>(rows.size())};
  file += stored_text("1.0");
  for (std::size_t layer = 0; layer < layer_names.size(); ++layer) {
    // Cells go down each column before moving right, though the source is read by rows.
    for (std::size_t x = 0; x < width; ++x) {
      for (const std::vector<StoredCell>& row : rows) file += row[x][layer];
    }
  }
  return file.append(2 * width * rows.size() - 1, '\0');
}

void bake_rooms(const std::filesystem::path& folder) {
  for (const std::filesystem::path& source : find_files(folder, ".room")) {
    // replace_extension changes the path it is called on, so it gets a copy. The source is removed
    // only once its level file is written.
    write_file(std::filesystem::path(source).replace_extension(".CLEAN"),
               level_file_of(read_lines(source)));
    std::filesystem::remove(source);
  }
}

}  // namespace bake
