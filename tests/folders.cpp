#include "folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace rt::test {

std::filesystem::path baked_assets() { return MORVANE_ASSETS; }
std::filesystem::path fixture(const std::filesystem::path& name) { return MORVANE_TESTS / name; }

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "morvane-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace rt::test
