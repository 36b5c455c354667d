#pragma once

namespace rt {
class ObjectTypes;
}

namespace mv {

/// Lights, doors, stairs, props, hazards and plants.
void bind_fixtures(rt::ObjectTypes& types);

}  // namespace mv
