/*
 * Random picks for an instance's picture and for text.
 */
#include "core/chance.h"

#include "runtime/data/code_points.h"
#include "runtime/world/instance.h"

namespace mv {

void rindex(rt::Instance& self) {
  // Held at 0 for an instance with no images, where the bound would be -1.
  self.image_index = rrandom(std::max(self.image_number() - 1, 0));
}

std::string random_string(int length, rt::Random& random) {
  struct Codes {
    int first;
    int last;
  };
  constexpr Codes classes[] = {{'A', 'Z'}, {161, 168}, {192, 255}};

  std::string text;
  for (int i = 0; i < length; ++i) {
    // The range is drawn before the code, so the 8 codes from 161 come up as often as the 64 from
    // 192.
    const Codes codes = random.element(classes);
    rt::append_code_point(text, static_cast<char32_t>(random.whole(codes.first, codes.last)));
  }
  return text;
}

}  // namespace mv
