#include <cstdint>
#include <cstdlib>

#include "editor/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mv::GridArray level;
  try {
    level = mv::decode_level({data, size});
  } catch (const mv::LevelFileError&) {
    return 0;
  }
  // Whatever can be read must survive being saved.
  if (mv::decode_level(mv::grid_array_write_buffer(level, mv::writer_stamp)) != level) std::abort();
  return 0;
}
