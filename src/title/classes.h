#pragma once

namespace mv {

/// Builds the class templates. Needs the items.
void SSDefine_Playermaps();

}  // namespace mv
