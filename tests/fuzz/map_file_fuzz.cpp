#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/data/text_form.h"
#include "runtime/files.h"

// The input is tried as a whole file, and as the text behind a checksum that fits. What is read
// back is compared by its written form, in which a stored NaN is equal to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  rt::decode_map_file(bytes);
  if (const std::optional<rt::Map> map = rt::map_from_text(bytes)) {
    const std::optional<rt::Map> read = rt::decode_map_file(rt::encode_map_file(*map));
    if (!read || rt::to_text(*read) != rt::to_text(*map)) std::abort();
  }
  return 0;
}
