/*
 * Gives the same bytes to five container readers and then to the code point conversion, and aborts
 * when a round trip changes the result.
 */
#include <cstdint>
#include <cstdlib>

#include "runtime/data/code_points.h"
#include "runtime/data/text_form.h"

namespace {

/// Whatever is accepted must be written in a form that reads back unchanged.
template <class Read>
void check(std::string_view text, Read read) {
  const auto container = read(text);
  if (!container) return;
  const std::string written = rt::to_text(*container);
  // The written forms are compared because a stored NaN would make equal containers differ.
  if (rt::to_text(read(written).value()) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check(text, rt::map_from_text);
  check(text, rt::list_from_text);
  check(text, rt::grid_from_text);
  check(text, rt::queue_from_text);
  check(text, rt::priority_queue_from_text);

  // Arbitrary bytes need not be well-formed text, so the comparison starts from the decoded codes.
  const std::u32string codes = rt::to_code_points(text);
  if (rt::to_code_points(rt::from_code_points(codes)) != codes) std::abort();
  return 0;
}
