/*
 * Turns the sprite sources into atlas pages, an icon and a JSON index. Sprites come from two
 * places, .px definitions and painters in code, and meet in one map by name, where each must have
 * a number and none may come from both. The numbering then fixes the order in which art is packed
 * and indexed, so a sprite's place in that list ties its art, its placements and its entry
 * together.
 */
#include "bake/bake_pictures.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/atlas.h"
#include "bake/files.h"
#include "bake/numbering.h"
#include "bake/painters/painters.h"
#include "bake/palette.h"
#include "bake/px_library.h"
#include "bake/transforms.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using ArtByName = std::map<std::string, Art>;

bool is_numbered(const Numbering& numbering, const std::string& name) {
  return std::ranges::find(numbering, name, &NumberedAsset::name) != numbering.end();
}

/// Pieces are drawn too, so that a fault shows even in one that nothing uses.
ArtByName draw_sprites(PxLibrary& library, const Numbering& numbering) {
  ArtByName sprites;
  for (const auto& [name, definition] : library.definitions()) {
    const Art& art = library.art(name, definition.header);
    if (definition.is_piece()) continue;
    if (!is_numbered(numbering, name)) {
      definition.header.fail(fmt::format("'{}' has no number in sprites.txt", name));
    }
    sprites.emplace(name, art);
  }
  return sprites;
}

// The index stores one width and height for a whole sprite, taken from its first frame, so painted
// frames must all match it and none may be empty.
bool has_equal_frames(const Art& art) {
  return !art.frames.empty() && std::ranges::all_of(art.frames, [&](const Picture& frame) {
    return !frame.pixels().empty() && frame.width() == art.frames.front().width() &&
           frame.height() == art.frames.front().height();
  });
}

void add_painted(ArtByName& sprites, const Palette& palette, PxLibrary& library,
                 const Numbering& numbering) {
  // Painted art has no source line of its own, so faults in it are reported against this place.
  const Line painters{.place = "tools/bake/painters"};
  // Lets painters build on art from the .px files by name.
  const ArtLookup px = [&](std::string_view name) -> const Art& {
    return library.art(std::string(name), painters);
  };
  for (auto& [name, art] : paint_all(palette, px)) {
    if (!is_numbered(numbering, name)) painters.fail(fmt::format("'{}' has no number", name));
    if (!has_equal_frames(art)) painters.fail(fmt::format("'{}' needs frames of one size", name));
    // The name is already taken by a drawn sprite, so the fault is reported at that sprite's
    // header.
    if (!sprites.emplace(name, std::move(art)).second) {
      library.definitions().at(name).header.fail(fmt::format("'{}' is also painted", name));
    }
  }
}

// Expects one placement for each frame, in frame order, and at least one frame in the art.
Json index_entry(const NumberedAsset& asset, const Art& art, const std::vector<Placement>& places) {
  Json frames = Json::array();
  for (const Placement& place : places) {
    frames.push_back({{"atlas", place.atlas}, {"x", place.x}, {"y", place.y}});
  }
  const Box box = collision_box(art);
  return {{"number", asset.number},
          {"name", asset.name},
          {"width", art.frames.front().width()},
          {"height", art.frames.front().height()},
          {"origin", {art.origin_x, art.origin_y}},
          {"precise", art.precise},
          {"bbox", {box.left, box.top, box.right, box.bottom}},
          {"frames", frames}};
}

void write_png(const Picture& picture, const fs::path& file) {
  constexpr int channels = sizeof(Rgba);
  // The last argument is the length of a row in bytes, as rows lie one after another with no
  // padding. A result of zero means the file could not be written.
  if (!stbi_write_png(file.c_str(), picture.width(), picture.height(), channels,
                      picture.pixels().data(), picture.width() * channels)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

/// For the desktop's menu and the window's frame.
void write_icon(PxLibrary& library, const fs::path& output) {
  constexpr int enlargement = 8;
  const Art icon = enlarged(library.art("app_icon", {.place = "assets/sprites"}), enlargement);
  write_png(icon.frames.front(), output / "icon.png");
}

std::string page_name(std::size_t page) { return fmt::format("atlas_{}.png", page); }

/// Returns the names of the files, having removed any pages left by a larger bake.
Json write_pages(const std::vector<Picture>& pages, const fs::path& output) {
  // Comes before the first page is written; the icon and the index later go into the same folder
  // and rely on it too.
  fs::create_directories(output);
  Json names = Json::array();
  for (const Picture& page : pages) {
    // The names gathered so far number the page, so the first is atlas_0.png.
    const fs::path file = output / page_name(names.size());
    write_png(page, file);
    names.push_back(file.filename().string());
  }
  // Begins at the first number not used now and stops at the first file that is absent. With two
  // pages now and five before, it removes atlas_2 to atlas_4 and ends at atlas_5.
  std::size_t stale = pages.size();
  while (fs::remove(output / page_name(stale))) ++stale;
  return names;
}

}  // namespace

void bake_pictures(const fs::path& sources, const fs::path& output) {
  const Numbering numbering = parse_sprite_numbers(read_lines(sources / "sprites.txt"));
  const Palette palette = parse_palette(read_lines(sources / "palette.txt"));
  PxLibrary library;
  // Every definition is added before any is drawn, so the order of the files does not matter when
  // one uses another.
  for (const fs::path& file : find_files(sources / "sprites", ".px")) {
    library.add(parse_px(read_lines(file), palette));
  }
  ArtByName sprites = draw_sprites(library, numbering);
  add_painted(sprites, palette, library, numbering);

  // Checks that each numbered sprite has art before the lookups below, where a missing name would
  // only throw a bare out_of_range.
  require_sources(numbering,
                  [&](const NumberedAsset& asset) { return sprites.contains(asset.name); });
  std::vector<const Art*> art;
  // Points into the map, so `sprites` must stay unchanged until the index is built.
  for (const NumberedAsset& asset : numbering) art.push_back(&sprites.at(asset.name));
  const Atlases atlases = pack_atlases(art);

  Json index = {{"atlases", write_pages(atlases.pages, output)}, {"sprites", Json::array()}};
  // The numbering, the art and the placements run in parallel, so one index serves all three.
  for (std::size_t at = 0; at < numbering.size(); ++at) {
    index["sprites"].push_back(index_entry(numbering[at], *art[at], atlases.placements[at]));
  }
  write_icon(library, output);
  write_file(output / "sprites.json", index.dump());
}

}  // namespace bake
