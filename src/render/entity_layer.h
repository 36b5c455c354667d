#pragma once

namespace mv {

/// Paints the floor's items, creatures and chests alone onto `entity_surf`, at the HUD's scale.
void entity_surf_step();

}  // namespace mv
