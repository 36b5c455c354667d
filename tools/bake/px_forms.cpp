/*
 * Turns a definition into finished art by the third word of its header. A size leads to
 * draw_sized, which reads letters as pixels or pastes other art together from put lines; mirror,
 * recolour and scale lead to draw_derived, which changes a copy of other art. Other art comes
 * through the library, which may call back into draw_definition, so drawing is recursive. Both
 * ways read the rest of the header with apply_options.
 */
#include "bake/px_forms.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/atlas.h"
#include "bake/palette.h"
#include "bake/transforms.h"

namespace bake {
namespace {

// Every header is "sprite NAME FORM ...", and a derived form goes on with "OTHER ...".
constexpr std::size_t form_word = 2;
constexpr std::size_t other_word = 3;
// This holds the swaps or the factor; mirror has no argument, so its options begin here.
constexpr std::size_t argument_word = 4;

// The sides are long long so that a width times a scale factor can be checked before it is
// narrowed to int.
void check_size(const Line& line, long long width, long long height) {
  if (std::min(width, height) < 1 || std::max(width, height) > largest_frame) {
    line.fail(fmt::format("a frame's sides must be 1 to {} pixels", largest_frame));
  }
}

/// Reads the origin, mask and box, from word `index` of the header to its end.
void apply_options(Art& art, const Line& line, std::size_t index) {
  // Each option takes its own value words by stepping index, so the options may come in any order.
  while (index < line.words.size()) {
    const std::string& option = line.word(index++);
    if (option == "origin") {
      const auto point = line.split(line.word(index++), ',', 2);
      art.origin_x = line.real(point[0]);
      art.origin_y = line.real(point[1]);
    } else if (option == "mask") {
      if (!line.has(index++, "precise")) line.fail("expected 'mask precise'");
      art.precise = true;
    } else if (option == "bbox") {
      const auto edges = line.split(line.word(index++), ',', 4);
      const Box box{line.integer(edges[0]), line.integer(edges[1]), line.integer(edges[2]),
                    line.integer(edges[3])};
      if (box.left > box.right || box.top > box.bottom) line.fail("the box is inside out");
      art.bbox = box;
    } else if (option != "compose") {
      line.fail(fmt::format("unexpected '{}'", option));
    }
  }
}

std::vector<Picture> draw_rows(const PxDefinition& definition, const Picture& blank) {
  const std::size_t width = blank.width();
  const std::size_t height = blank.height();
  std::vector<Picture> frames;
  std::size_t block_start = 0;
  for (std::size_t row = 0; row < definition.body.size(); ++row) {
    const Line& line = definition.body[row];
    // With frames 8 high, row 8 has y 0 and opens a second block; 16 rows of 3 words make 6
    // frames.
    const int y = static_cast<int>(row % height);
    if (y == 0) {
      block_start = frames.size();
      frames.resize(block_start + line.words.size(), blank);
    }
    if (line.words.size() != frames.size() - block_start) {
      line.fail(fmt::format("{} frames in this row, but {} in the first of its block",
                            line.words.size(), frames.size() - block_start));
    }
    for (std::size_t column = 0; column < line.words.size(); ++column) {
      const std::string& letters = line.words[column];
      if (letters.size() != width) {
        line.fail(fmt::format("'{}' is {} pixels wide, not {}", letters, letters.size(), width));
      }
      for (int x = 0; x < blank.width(); ++x) {
        frames[block_start + column].at(x, y) = colour_of(definition.palette, letters[x], line);
      }
    }
  }
  // Without this a short last block would leave the bottom of its frames blank.
  if (definition.body.size() % height != 0) {
    definition.header.fail(
        fmt::format("{} rows do not make blocks of {}", definition.body.size(), height));
  }
  return frames;
}

/// The picture that a `put` line names, mirrored, flipped and turned in the order written.
Picture picture_to_put(const Line& line, PxLibrary& library) {
  const std::string& reference = line.word(1);
  const std::size_t colon = reference.find(':');
  const Art& art = library.art(reference.substr(0, colon), line);
  // Frames count from 0, so hero:2 is the third, and a reference without a colon means the first.
  const int frame = colon == std::string::npos ? 0 : line.integer(reference.substr(colon + 1));
  if (frame < 0 || frame >= std::ssize(art.frames)) line.fail("there is no such frame");

  // This is a copy, so turning it leaves the library's art as it was for later puts.
  Picture picture = art.frames[frame];
  for (std::size_t index = 3; index < line.words.size(); ++index) {
    if (line.has(index, "mirror")) {
      picture = mirrored(picture);
    } else if (line.has(index, "flip")) {
      picture = flipped(picture);
    } else if (line.has(index, "turn")) {
      const int angle = line.integer(line.word(++index));
      if (angle != 90 && angle != 180 && angle != 270) line.fail("a turn is 90, 180 or 270");
      for (int turned = 0; turned < angle; turned += 90) picture = turned_clockwise(picture);
    } else {
      line.expect_end(index);
    }
  }
  return picture;
}

std::vector<Picture> compose(const Lines& body, const Picture& blank, PxLibrary& library) {
  std::vector<Picture> frames;
  for (const Line& line : body) {
    if (line.has(0, "frame")) {
      line.expect_end(1);
      frames.push_back(blank);
    } else if (line.has(0, "put")) {
      // Art of a single frame may leave out its 'frame' line.
      if (frames.empty()) frames.push_back(blank);
      const auto corner = line.split(line.word(2), ',', 2);
      frames.back().blit(picture_to_put(line, library), line.integer(corner[0]),
                         line.integer(corner[1]));
    } else {
      line.fail("expected 'frame' or 'put'");
    }
  }
  return frames;
}

Art draw_sized(const PxDefinition& definition, PxLibrary& library) {
  const Line& header = definition.header;
  const auto size = header.split(header.word(form_word), 'x', 2);
  const int width = header.integer(size[0]);
  const int height = header.integer(size[1]);
  check_size(header, width, height);

  Art art;
  apply_options(art, header, form_word + 1);
  const Picture blank(width, height);
  // The count skips the first two words, so that art which is itself named compose is not taken
  // for a composition.
  const bool composed = std::count(header.words.begin() + form_word, header.words.end(), "compose");
  art.frames = composed ? compose(definition.body, blank, library) : draw_rows(definition, blank);
  // An empty body gets this far, since 0 rows divide evenly into blocks.
  if (art.frames.empty()) header.fail("there are no frames");
  return art;
}

ColourSwaps parse_swaps(const PxDefinition& definition) {
  const Line& header = definition.header;
  const std::string& text = header.word(argument_word);
  // For abc=xyz the length is 7 and count is 3, so text[3] must be '=' and text[0] pairs with
  // text[4], a with x. An even length has no middle letter.
  const std::size_t count = text.size() / 2;
  if (text.size() % 2 == 0 || text[count] != '=') header.fail("expected swaps like abc=xyz");
  ColourSwaps swaps;
  for (std::size_t index = 0; index < count; ++index) {
    // Letters are looked up in this definition's palette, not in that of the art being recoloured.
    swaps.emplace_back(colour_of(definition.palette, text[index], header),
                       colour_of(definition.palette, text[count + 1 + index], header));
  }
  return swaps;
}

Art draw_derived(const PxDefinition& definition, PxLibrary& library) {
  const Line& header = definition.header;
  if (!definition.body.empty()) definition.body.front().fail("derived art takes no rows");
  Art art = library.art(header.word(other_word), header);
  std::size_t options_word = argument_word + 1;
  if (header.has(form_word, "mirror")) {
    art = mirrored(art);
    options_word = argument_word;
  } else if (header.has(form_word, "recolour")) {
    const ColourSwaps swaps = parse_swaps(definition);
    for (Picture& frame : art.frames) frame = recoloured(frame, swaps);
  } else {
    const long long factor = header.integer(header.word(argument_word));
    // The first frame speaks for all, as they share one size. A factor of 0 or less fails here
    // too, before the cast.
    check_size(header, art.frames.front().width() * factor, art.frames.front().height() * factor);
    art = enlarged(art, static_cast<int>(factor));
  }
  // Applied last, so an origin or box given here is in the pixels of the finished art and replaces
  // what it took from the other.
  apply_options(art, header, options_word);
  return art;
}

}  // namespace

Art draw_definition(const PxDefinition& definition, PxLibrary& library) {
  const std::string& form = definition.header.word(form_word);
  const bool derived = form == "mirror" || form == "recolour" || form == "scale";
  return derived ? draw_derived(definition, library) : draw_sized(definition, library);
}

}  // namespace bake
