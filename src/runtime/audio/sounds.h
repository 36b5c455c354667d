#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "runtime/ids.h"

namespace rt {

struct Sound {
  std::string name;
  std::filesystem::path file;  ///< Ogg Vorbis
  double seconds = 0;
  bool streamed = false;  ///< music is decoded as it plays
};

using Sounds = std::map<SoundId, Sound>;

/// Reads the index of a baked assets folder. Throws `StartupError`.
Sounds load_sounds(const std::filesystem::path& assets);

}  // namespace rt
