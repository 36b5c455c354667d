/*
 * Decodes the input as a PNG with 256 as the side limit, and aborts unless an accepted image
 * survives re-encoding.
 */
#include <cstdint>
#include <cstdlib>

#include "runtime/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int largest_side = 256;
  const auto image = rt::decode_png({reinterpret_cast<const char*>(data), size}, largest_side);
  if (image && rt::decode_png(rt::encode_png(*image).value()) != image) std::abort();
  return 0;
}
