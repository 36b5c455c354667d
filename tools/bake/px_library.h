#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/picture.h"
#include "bake/px_file.h"

namespace bake {

/// All the pixel art by name. Each is drawn when first asked for, so order does not matter.
class PxLibrary {
 public:
  void add(const std::vector<PxDefinition>& definitions);

  const std::map<std::string, PxDefinition>& definitions() const { return definitions_; }

  /// `asker` is blamed if there is no such art or it is made from itself.
  const Art& art(const std::string& name, const Line& asker);

 private:
  std::map<std::string, PxDefinition> definitions_;
  std::map<std::string, Art> drawn_;
  std::set<std::string> begun_;
};

}  // namespace bake
