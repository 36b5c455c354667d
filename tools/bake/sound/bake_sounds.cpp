#include "bake/sound/bake_sounds.h"

#include "bake/files.h"

namespace bake {

void bake_sounds(const std::filesystem::path&, const std::filesystem::path& output) {
  write_file(output / "sounds.json", R"({"sounds":[]})");
}

}  // namespace bake
