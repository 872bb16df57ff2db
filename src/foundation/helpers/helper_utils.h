#pragma once

#include <span>

#include "platform/engine.h"

namespace rozized {

namespace RandomKeyGenerator {
/// Letters and digits.
std::string GetRandomKey(int keyLength = 3);
}  // namespace RandomKeyGenerator

namespace HierarchyExtensions {
/// The parent itself, then everything below it, depth first.
std::vector<engine::Entity*> GetAllChildren(engine::Entity& parent);
}  // namespace HierarchyExtensions

namespace HelperUtils {
/// "PlayTime" gives "play_time", and "ABC" gives "a_b_c".
std::string ConvertToSnakeCase(std::string_view value);
/// Of a texture's RGBA bytes. The result's alpha is 0.
engine::Color AverageColorFromTexture(std::span<const std::uint8_t> pixels);
/// From 0..360 to -180..180.
engine::Vec3 NormalizedEulerAngles(engine::Vec3 angles);
/// The share of `fullDuration` that the way from `current` to `end` takes; all of it at `start`, and never more.
float GetRemainingPathDuration(engine::Vec3 current, engine::Vec3 start, engine::Vec3 end, float fullDuration);
}  // namespace HelperUtils

}  // namespace rozized
