/*
 * Gathers small stateless helpers for keys, entity trees, names, texture colours, angles and path
 * timing.
 */
#include "foundation/helpers/helper_utils.h"

namespace rozized {

using engine::Vec3;

std::string RandomKeyGenerator::GetRandomKey(int keyLength) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    for (int i = 0; i < keyLength; ++i) key += kCharacters[engine::Random::Index(kCharacters.size())];
    return key;
}

std::vector<engine::Entity*> HierarchyExtensions::GetAllChildren(engine::Entity& parent) {
    std::vector<engine::Entity*> all{&parent};
    for (engine::Entity* child : parent.Children()) std::ranges::copy(GetAllChildren(*child), std::back_inserter(all));
    return all;
}

std::string HelperUtils::ConvertToSnakeCase(std::string_view value) {
    std::string parted;
    for (char letter : value) {
        // The check for empty text keeps a leading capital from producing a leading underscore.
        if (letter >= 'A' && letter <= 'Z' && !parted.empty()) parted += '_';
        parted += letter;
    }
    return engine::ToLower(parted);
}

engine::Color HelperUtils::AverageColorFromTexture(std::span<const std::uint8_t> pixels) {
    // Bytes after the last whole pixel are ignored: 10 bytes count as 2 pixels, and only the first
    // 8 are summed.
    const std::size_t count = pixels.size() / 4;
    if (count == 0) return engine::Color::Clear();
    std::array<std::size_t, 4> sums{};
    for (std::size_t i = 0; i < count * 4; ++i) sums[i % 4] += pixels[i];
    const auto mean = [&](int channel) { return static_cast<int>(sums[channel] / count); };
    return engine::Color::FromBytes(mean(0), mean(1), mean(2), 0);
}

Vec3 HelperUtils::NormalizedEulerAngles(Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis) {
        // 270 becomes -90, while 180 itself stays. One turn at most is taken off, so larger input
        // is not fully reduced.
        if (angles[axis] > 180) angles[axis] -= 360;
    }
    return angles;
}

float HelperUtils::GetRemainingPathDuration(Vec3 current, Vec3 start, Vec3 end, float fullDuration) {
    const float path = glm::distance(start, end);
    // A path of no length would divide by zero, so it gets the full duration. With a path of 10, 4
    // left and 2 seconds in full, the result is 0.8.
    return path == 0 ? fullDuration : fullDuration * engine::Clamp01(glm::distance(current, end) / path);
}

}  // namespace rozized
