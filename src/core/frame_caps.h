#pragma once

namespace mv {

/// The frame-rate cap of play, and that of loading and the title.
inline constexpr double normal_frame_cap = 60;
inline constexpr double lifted_frame_cap = 9999;

}  // namespace mv
