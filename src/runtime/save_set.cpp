/*
 * Locks the save folder, works out the places of the save's files and then makes the set current.
 * Questions about the files pass straight on to `SavePlaces`.
 */
#include "runtime/save_set.h"

#include <utility>

#include "runtime/platform/file_writes.h"

namespace rt {
namespace {

SaveSet* current_set = nullptr;

std::vector<platform::SavePlaces::File> places_of(const std::vector<SaveSet::File>& files) {
  std::vector<platform::SavePlaces::File> places;
  for (const SaveSet::File& file : files) places.push_back({file.name, file.kind});
  return places;
}

}  // namespace

// Becoming current comes last, so a constructor that fails on a lock or a place leaves the earlier
// set in force.
SaveSet::SaveSet(const std::filesystem::path& folder, const std::filesystem::path& lock_file_name,
                 const std::vector<File>& files)
    : own_(folder, lock_file_name),
      places_(std::make_unique<platform::SavePlaces>(folder, lock_file_name, places_of(files))),
      previous_(std::exchange(current_set, this)) {}

// Nested sets must end in the reverse order of their making.
SaveSet::~SaveSet() { current_set = previous_; }

bool SaveSet::holds(std::string_view name) const { return places_->holds(name); }

std::vector<std::string> SaveSet::delete_unfinished_writes() { return places_->delete_abandoned(); }

SaveSet* SaveSet::current() { return current_set; }

}  // namespace rt
