#include <cstdint>
#include <cstdlib>

#include "core/dungeon.h"
#include "core/explored_code.h"
#include "core/text/packing.h"

namespace {

/// Whatever can be read must survive being stored again.
void read_and_store(std::string_view packed) {
  const auto full_map = mv::floor_grid(rt::Col::blue);
  auto read = mv::floor_grid(mv::unseen);
  if (!mv::unconvert_ngrid(read, packed, full_map)) return;
  auto again = mv::floor_grid(rt::Col::red);
  if (!mv::unconvert_ngrid(again, mv::convert_nmap(read), full_map) || again != read) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  read_and_store(text);
  // Packing it first lets every input through to the decoder of the runs.
  for (char& character : text) character &= 0x7f;
  read_and_store(mv::string_compress(text).value());
  return 0;
}
