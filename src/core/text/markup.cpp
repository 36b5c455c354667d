/*
 * Writes, strips, recolours and draws text with inline colour tags. `leading_tag` is the one place
 * that parses a tag; the other steps walk the text with it, passing over a whole tag or a single
 * byte at a time. What it rejects goes through as ordinary characters. Drawing cuts the text into
 * runs of one colour and moves a pen from run to run.
 */
#include "core/text/markup.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "core/drawing.h"
#include "runtime/data/code_points.h"

namespace mv {
namespace {

constexpr std::string_view opening = "[_c=";
constexpr std::string_view closing = "[/_c]";

struct Tag {
  std::size_t length = 0;
  std::optional<Colour> colour;  ///< none: back to the colour that the text began in
};

/// The tag that `text` starts with. Anything malformed is plain text.
std::optional<Tag> leading_tag(std::string_view text) {
  if (text.starts_with(closing)) return Tag{closing.size()};
  if (!text.starts_with(opening)) return std::nullopt;

  Colour colour;
  const char* end = text.data() + text.size();
  // In "[_c=255]red" the number stops at index 7, on the bracket, so the tag is 8 long. A missing
  // or overflowing number gives no tag, and `stop == end` must be tested before `*stop` is read.
  const auto [stop, error] = std::from_chars(text.data() + opening.size(), end, colour.bgr);
  if (error != std::errc() || stop == end || *stop != ']') return std::nullopt;
  return Tag{static_cast<std::size_t>(stop + 1 - text.data()), colour};
}

bool breaks_line(std::string_view text, std::size_t at) {
  return text[at] == '\n' || (text[at] == '#' && (at == 0 || text[at - 1] != '\\'));
}

// `run` counts the bytes waiting to be drawn. At a tag or a break they are drawn in the style so
// far and cut off together with the marker. A colour outlasts a line break, since only a tag
// changes the style.
void draw_runs(Vec2 at, std::string_view text, const rt::TextStyle& entry, double line_share) {
  constexpr double gap_at_tag = 1;
  const double line_step = rt::gfx().text_size("A", entry).y * line_share;
  rt::TextStyle style = entry;
  Vec2 pen = at;

  std::size_t run = 0;
  while (run < text.size()) {
    const std::optional<Tag> tag = leading_tag(text.substr(run));
    if (!tag && !breaks_line(text, run)) {
      ++run;
      continue;
    }
    rt::gfx().draw_text(text.substr(0, run), pen, style);
    if (tag) {
      pen.x += rt::gfx().text_size(text.substr(0, run), style).x + gap_at_tag;
      style.colour = tag->colour.value_or(entry.colour);
    } else {
      pen = {at.x, pen.y + line_step};
    }
    text.remove_prefix(run + (tag ? tag->length : 1));
    run = 0;
  }
  rt::gfx().draw_text(text, pen, style);
}

double kerning_before(char32_t letter) {
  switch (letter) {
    case 'm': return -0.2;
    case 's': return -1;
    case 'a': return 1;
    default: return 0;
  }
}

}  // namespace

std::string colorize_text(Colour colour, std::string_view text) {
  return fmt::format("{}{}]{}{}", opening, colour.bgr, text, closing);
}

std::string decolorize_text(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::size_t tag = tag_length(text);
    if (tag == 0) plain += text.front();
    text.remove_prefix(tag > 0 ? tag : 1);
  }
  return plain;
}

std::string recolorize_text(std::string_view text, Colour (*change)(Colour)) {
  std::string changed;
  while (!text.empty()) {
    // A closing tag carries no colour, so it is copied unchanged, as is the single byte taken when
    // there is no tag.
    const Tag tag = leading_tag(text).value_or(Tag{.length = 1});
    changed += tag.colour ? fmt::format("{}{}]", opening, change(*tag.colour).bgr)
                          : std::string(text.substr(0, tag.length));
    text.remove_prefix(tag.length);
  }
  return changed;
}

std::size_t tag_length(std::string_view text) { return leading_tag(text).value_or(Tag{}).length; }

void draw_custom_text_surf(Vec2 at, std::string_view text, const rt::TextStyle& style) {
  draw_runs(at, text, style, 1);
}

void draw_custom_text(Vec2 at, std::string_view text, const rt::TextStyle& style) {
  constexpr double tight_lines = 0.7;
  draw_runs(at, text, style, tight_lines);
}

rt::Surface create_text_surf(std::string_view text, rt::FontId font, rt::Align align) {
  const rt::TextStyle style{.font = font, .align = align};
  const Vec2 size = rt::gfx().text_size(decolorize_text(text), style);
  rt::Surface surface = surface_create_safe(size);
  {
    const auto target = rt::gfx().target(surface);
    // The number behind `align` picks the anchor: in a width of 80, 0 gives x = 0, 1 gives 40 and
    // 2 gives 80.
    draw_custom_text_surf({size.x * static_cast<int>(align) / 2, 0}, text, style);
  }
  return surface;
}

void MV_Font_Brute_Draw(Vec2 at, std::string_view text, const rt::TextStyle& style) {
  for (const char32_t code : rt::to_code_points(text)) {
    const std::string letter = rt::from_code_points({&code, 1});
    // The shift stays in the pen and so moves the letters that follow too: an "s" at scale 2 goes
    // 2 to the left.
    at.x += kerning_before(code) * style.scale.x;
    rt::gfx().draw_text(letter, at, style);
    at.x += rt::gfx().text_size(letter, style).x;
  }
}

}  // namespace mv
