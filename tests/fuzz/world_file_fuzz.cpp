#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "altgen/overworld/world_file.h"

namespace {

/// Whatever can be read must be written back as it was.
void read_and_store(std::span<const std::uint8_t> bytes) {
  const std::optional<mv::Overworld> world = mv::decode_world(bytes);
  if (world && !std::ranges::equal(mv::encode_world(*world), bytes)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  read_and_store({data, size});
  // Padding it with black plains lets every input past the test of its length.
  rt::Bytes padded(data, data + size);
  padded.resize(mv::world_file_size);
  read_and_store(padded);
  return 0;
}
