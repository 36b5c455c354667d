#pragma once

namespace mv {

/// Like `mask_to_room`, but the shape becomes the second frame of a copy of a blank sprite. Fatal
/// when that sprite is missing.
void mask_to_room_old();

}  // namespace mv
