#pragma once

namespace mv {

/// The floor's keys for developers, which work in every build: game speed, frame rate, the whole
/// floor in view, and free treasure.
void read_developer_keys();

}  // namespace mv
