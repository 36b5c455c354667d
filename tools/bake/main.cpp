/*
 * Runs one bake step per call, chosen by the first argument. Three steps share the arguments
 * SOURCES OUTPUT and are looked up in a table of functions, while the two sound steps take more
 * and are tested apart. Failures reach the handler in `main` as exceptions and give exit code 1,
 * and a bad command line gives 2.
 */
#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <map>
#include <string_view>

#include "bake/bake_pictures.h"
#include "bake/files.h"
#include "bake/numbering.h"
#include "bake/rooms.h"
#include "bake/sound/bake_sounds.h"

namespace {

using std::filesystem::path;

void write_numbers(const path& sources, const path& output) {
  const auto sprites = bake::parse_sprite_numbers(bake::read_lines(sources / "sprites.txt"));
  const auto sounds = bake::parse_sound_numbers(bake::read_lines(sources / "sounds.txt"));
  bake::write_file_if_changed(output / "asset_numbers.h", bake::numbers_header(sprites, sounds));
}

void copy_folders(const path& sources, const path& output) {
  for (const char* folder : {"shaders", "rooms"}) {
    bake::mirror_folder(sources / folder, output / folder);
  }
  // This works on the copy in the output, so it must follow the loop, which wipes and refills that
  // folder.
  bake::bake_rooms(output / "rooms");
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string_view, void (*)(const path&, const path&)> steps = {
      {"numbers", write_numbers},
      {"pictures", bake::bake_pictures},
      {"copies", copy_folders},
  };
  const std::string_view step = argc > 1 ? argv[1] : "";
  // `argc` counts the program's name too: "sound" and its four arguments make 6.
  const bool one_sound = step == "sound" && argc == 6;
  const bool sound_index = step == "sound-index" && argc == 5;
  if (!one_sound && !sound_index && (argc != 4 || !steps.contains(step))) {
    fmt::print(stderr,
               "usage: morvane-bake numbers|pictures|copies SOURCES OUTPUT\n"
               "       morvane-bake sound NAME SOURCES OUTPUT ENTRIES\n"
               "       morvane-bake sound-index SOURCES OUTPUT ENTRIES\n");
    return 2;
  }
  try {
    if (one_sound) {
      // NAME comes first on the command line but goes last in the call.
      bake::bake_sound(argv[3], argv[4], argv[5], argv[2]);
    } else if (sound_index) {
      bake::index_sounds(argv[2], argv[3], argv[4]);
    } else {
      steps.at(step)(argv[2], argv[3]);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
