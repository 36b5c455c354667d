#pragma once

namespace rt {

/// Asset and object numbers. They are stored in saves and level files, so they never change.
enum class SpriteId : int { none = -1 };
enum class SoundId : int { none = -1 };
enum class ObjectId : int { none = -1 };

constexpr int number_of(SpriteId id) { return static_cast<int>(id); }
constexpr int number_of(SoundId id) { return static_cast<int>(id); }
constexpr int number_of(ObjectId id) { return static_cast<int>(id); }

}  // namespace rt
