/*
 * Converts pictures to and from PNG through libpng's simplified API, in memory first. Saving
 * encodes and then hands the bytes to `write_file`; loading reads the whole file and then decodes
 * it. Pixels go straight between libpng and the `Image`, always as 8-bit RGBA, and a failed step
 * gives none or a failed status.
 */
#include "runtime/image.h"

#include <png.h>

#include <algorithm>
#include <utility>

#include "runtime/files.h"

namespace rt {
namespace {

static_assert(sizeof(Pixel) == 4, "libpng reads and writes pixels in place");

/// libpng's description of a picture, freed however the work ends.
struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() { png_image_free(this); }
};

}  // namespace

std::optional<std::string> encode_png(const Image& image) {
  if (image.empty()) return std::nullopt;
  Png png;
  png.width = image.width();
  png.height = image.height();
  png.format = PNG_FORMAT_RGBA;
  // An upper bound for the compressed size, so one write is enough; the call then sets `size` to
  // the bytes used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels().data(), 0, nullptr)) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::optional<Image> decode_png(std::string_view bytes, int largest_side) {
  Png png;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Only the header has been read so far, so an oversized picture is turned down before its pixels
  // are allocated. `cmp_greater` compares libpng's unsigned sides correctly with a signed limit.
  if (std::cmp_greater(std::max(png.width, png.height), largest_side)) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) return std::nullopt;
  return image;
}

namespace {

/// The signature, then the header chunk: its length, its type, 13 bytes and their checksum.
constexpr std::size_t png_opening_size = 8 + 4 + 4 + 13 + 4;

FileKind opening_with(std::string opening) {
  // Members are initialised in order, so the size is taken before `opening` is moved away.
  return {.opening_size = opening.size(),
          .opens_as = [opening = std::move(opening)](std::string_view found) {
            return found == opening;
          }};
}

}  // namespace

FileKind png_file_kind(int width, int height) {
  // The first 33 bytes hold size and format but no pixels, so a blank picture serves for any of
  // that size.
  const std::optional<std::string> bytes = encode_png(Image(width, height));
  return bytes ? opening_with(bytes->substr(0, png_opening_size)) : FileKind{};
}

FileWrite save_png(const Image& image, const std::filesystem::path& name) {
  const std::optional<std::string> bytes = encode_png(image);
  if (!bytes) {
    return {.status = FileWrite::Status::failed,
            .error = std::make_error_code(std::errc::invalid_argument)};
  }
  return write_file(name, *bytes);
}

std::optional<Image> load_png(const std::filesystem::path& name, int largest_side) {
  const std::optional<std::string> bytes = read_file(name);
  return bytes ? decode_png(*bytes, largest_side) : std::nullopt;
}

}  // namespace rt
