/*
 * Converts a world to and from its file form; encoder and decoder walk the cells in the same
 * order, so a change to one needs the same change in the other.
 */
#include "altgen/overworld/world_file.h"

#include <cmath>

namespace mv {
namespace {

std::optional<Colour> colour_of(float stored) {
  // The sign test also turns away -0.0, and NaN fails the comparison, so the cast below gets only
  // values it can hold.
  const bool in_range = !std::signbit(stored) && stored <= static_cast<float>(Col::white.bgr);
  if (!in_range || stored != std::floor(stored)) return std::nullopt;
  return Colour{static_cast<std::uint32_t>(stored)};
}

}  // namespace

rt::Bytes encode_world(const Overworld& world) {
  rt::ByteWriter writer;
  for (int y = 0; y < Overworld::side; ++y) {
    for (int x = 0; x < Overworld::side; ++x) {
      writer.u8(static_cast<std::uint8_t>(world.terrain(x, y)));
      writer.f32(static_cast<float>(world.colours(x, y).bgr));
    }
  }
  return writer.bytes();
}

std::optional<Overworld> decode_world(std::span<const std::uint8_t> bytes) {
  // With exactly 5 * 128 * 128 = 81920 bytes, the reads below cannot run out.
  if (bytes.size() != world_file_size) return std::nullopt;
  rt::ByteReader reader(bytes);
  Overworld world;
  for (int y = 0; y < Overworld::side; ++y) {
    for (int x = 0; x < Overworld::side; ++x) {
      const Terrain terrain{reader.u8()};
      const std::optional<Colour> colour = colour_of(reader.f32());
      if (terrain > Terrain::guild_town || !colour) return std::nullopt;
      world.paint({x, y}, terrain, *colour);
    }
  }
  return world;
}

}  // namespace mv
