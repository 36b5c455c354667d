/*
 * Loads the baked graphics into one `GraphicsAssets`, which the helpers fill in turn: the sprite
 * index is parsed, its atlases decoded, each sprite's frames checked against them and filed by
 * number, then the shader sources are read. A malformed index surfaces as one `std::runtime_error`
 * naming the file.
 */
#include "runtime/graphics/assets.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/files.h"
#include "runtime/graphics/pixels.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

constexpr int sprite_number_limit = 100'000;

[[noreturn]] void fail(const fs::path& file, std::string_view problem) {
  throw std::runtime_error(fmt::format("The asset file {} is {}.", file.string(), problem));
}

std::string contents_of(const fs::path& file) {
  // Made absolute so that `read_file` takes it from the working directory, not from the storage
  // folder.
  std::optional<std::string> contents = read_file(fs::absolute(file));
  if (!contents) fail(file, "missing");
  return std::move(*contents);
}

std::shared_ptr<const Image> load_atlas(const fs::path& file) {
  std::optional<Image> atlas = decode_png(contents_of(file));
  if (!atlas) fail(file, "damaged");
  return std::make_shared<const Image>(std::move(*atlas));
}

SpriteFrame parse_frame(const nlohmann::json& entry, const Sprite& sprite,
                        const GraphicsAssets& assets) {
  const int atlas = entry.at("atlas");
  const Cell at{entry.at("x"), entry.at("y")};
  // Corners are inclusive: a 16 by 16 frame at (32, 0) spans columns 32 to 47 and rows 0 to 15. A
  // negative or too large atlas index throws from `at`.
  SpriteFrame frame{.image = assets.atlases.at(atlas),
                    .part = Region{0, 0, sprite.width - 1, sprite.height - 1}.moved(at),
                    .atlas = atlas};
  if (frame.part.empty() || frame.part.clipped(bounds_of(*frame.image)) != frame.part) {
    throw std::out_of_range("a frame lies outside its atlas");
  }
  if (sprite.precise) frame.mask = BitMask(*frame.image, frame.part);
  return frame;
}

void add_sprite(const nlohmann::json& entry, GraphicsAssets& assets) {
  const int number = entry.at("number");
  // Bounds the `resize` below, which a damaged number could otherwise make huge.
  if (number < 0 || number >= sprite_number_limit) throw std::out_of_range("a bad sprite number");

  const auto& origin = entry.at("origin");
  const auto& box = entry.at("bbox");
  Sprite sprite{.name = entry.at("name"),
                .width = entry.at("width"),
                .height = entry.at("height"),
                .origin = {origin.at(0), origin.at(1)},
                .precise = entry.at("precise"),
                .bbox = {box.at(0), box.at(1), box.at(2), box.at(3)}};
  for (const auto& frame : entry.at("frames")) {
    sprite.frames.push_back(parse_frame(frame, sprite, assets));
  }

  if (number >= std::ssize(assets.sprites)) assets.sprites.resize(number + 1);
  // Must precede the move, which takes the name away. `emplace` keeps the first sprite of a
  // repeated name, while a repeated number keeps the last.
  assets.sprite_names.emplace(sprite.name, static_cast<SpriteId>(number));
  assets.sprites[number] = std::move(sprite);
}

void load_sprites(const fs::path& folder, GraphicsAssets& assets) {
  const fs::path file = folder / "sprites.json";
  // A `std::runtime_error` from `fail` passes both handlers, so a bad atlas is reported by its own
  // name and not as a damaged index.
  try {
    const auto index = nlohmann::json::parse(contents_of(file));
    // Atlases come first, since frames refer to them by index.
    for (const auto& name : index.at("atlases")) {
      assets.atlases.push_back(load_atlas(folder / name.get<std::string>()));
    }
    for (const auto& entry : index.at("sprites")) add_sprite(entry, assets);
  } catch (const nlohmann::json::exception&) {
    fail(file, "damaged");
  } catch (const std::out_of_range&) {
    fail(file, "damaged");
  }
}

void load_shaders(const fs::path& folder, GraphicsAssets& assets) {
  // The shaders folder is optional: without it the map stays empty.
  if (!fs::is_directory(folder)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".frag") assets.shaders[file.stem().string()] = contents_of(file);
  }
}

}  // namespace

std::shared_ptr<const GraphicsAssets> load_graphics_assets(const fs::path& folder) {
  auto assets = std::make_shared<GraphicsAssets>();
  load_sprites(folder, *assets);
  load_shaders(folder / "shaders", *assets);
  return assets;
}

}  // namespace rt
