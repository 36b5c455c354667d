/*
 * Draws each piece of art at most once, on demand, with draw_definition calling back into art for
 * whatever a piece is made from.
 */
#include "bake/px_library.h"

#include <fmt/core.h>

#include "bake/px_forms.h"

namespace bake {

void PxLibrary::add(const std::vector<PxDefinition>& definitions) {
  for (const PxDefinition& definition : definitions) {
    const auto [earlier, added] = definitions_.emplace(definition.name(), definition);
    if (!added) {
      definition.header.fail(fmt::format("'{}' is already defined at {}", definition.name(),
                                         earlier->second.header.place));
    }
  }
}

const Art& PxLibrary::art(const std::string& name, const Line& asker) {
  if (const auto found = drawn_.find(name); found != drawn_.end()) return found->second;
  if (!definitions_.contains(name)) asker.fail(fmt::format("no sprite or piece '{}'", name));
  // Finished art has returned above, so a name already in begun_ is still being drawn: a made from
  // b made from a stops here.
  if (!begun_.insert(name).second) asker.fail(fmt::format("'{}' is made from itself", name));
  return drawn_.emplace(name, draw_definition(definitions_.at(name), *this)).first->second;
}

}  // namespace bake
