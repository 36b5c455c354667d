/*
 * Aborts if text that string_decompress accepts changes when packed and unpacked again; input it
 * rejects is skipped.
 */
#include <cstdint>
#include <cstdlib>

#include "core/text/packing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto plain = mv::string_decompress({reinterpret_cast<const char*>(data), size});
  if (plain && mv::string_decompress(mv::string_compress(*plain).value()) != plain) std::abort();
  return 0;
}
