/*
 * Locates the test data and makes temporary folders that remove themselves, looking for a place
 * other users can reach when a test asks for one.
 */
#include "folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace rt::test {

std::filesystem::path baked_assets() { return MORVANE_ASSETS; }
std::filesystem::path fixture(const std::filesystem::path& name) { return MORVANE_TESTS / name; }

namespace {

/// The first of the folder and those above it that others may not pass through.
std::optional<std::filesystem::path> shut_above(const std::filesystem::path& folder) {
  for (std::filesystem::path at = std::filesystem::absolute(folder);; at = at.parent_path()) {
    std::error_code unknown;
    // On failure status reports unknown permissions, in which all bits are set, so a folder that
    // cannot be examined counts as open.
    const std::filesystem::perms permissions = std::filesystem::status(at, unknown).permissions();
    if ((permissions & std::filesystem::perms::others_exec) == std::filesystem::perms::none) {
      return at;
    }
    // The root is its own parent, so the walk has to stop here.
    if (at == at.root_path()) return std::nullopt;
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder(Reach reach) {
  std::filesystem::path within = std::filesystem::temp_directory_path();
  if (reach == Reach::others) {
    if (const std::optional<std::filesystem::path> shut = shut_above(within)) {
      const std::optional<std::filesystem::path> also = shut_above("/tmp");
      if (!also) {
        within = "/tmp";
      } else {
        // Neither place will do, so the folder is still made in the first one and the reason is
        // kept.
        shut_to_others_ = shut->string() + " is shut to other users" +
                          (*also == *shut ? "" : ", and so is " + also->string());
      }
    }
  }
  std::string name = within / "morvane-XXXXXX";
  // mkdtemp replaces the six X in place, so name holds the real path only after this call.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace rt::test
