/*
 * Colour conversion, scalar and vector easing, angles and rotations, with little state beyond the
 * velocity that SmoothDamp's caller keeps. Much of it leans on Repeat, which wraps hues into 0 to
 * 1 and angles into 0 to 360 and may, through rounding, return the upper end itself. Euler angles
 * are in degrees, and FromEuler and ToEuler must agree on one order of turns.
 */
#include "platform/core/math.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/noise.hpp>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused. Eight digits at most always fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#336699" becomes 0x336699FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

// Leaves out alpha and the leading '#', which Parse requires. A channel of 0.5 gives 127.5,
// rounded to 128 and written "80".
std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    float hue = 0;
    if (range > 0) {
        if (high == r) {
            hue = (g - b) / range;
        } else if (high == g) {
            hue = 2 + (b - r) / range;
        } else {
            hue = 4 + (r - g) / range;
        }
        // For (1, 0, 0.5) red is highest and hue is -0.5, which wraps to about 0.917. A grey skips
        // this and keeps hue 0.
        hue = Repeat(hue / 6, 1);
    }
    // A tiny negative hue can round up to exactly 1 when wrapped, which is the same red as 0.
    return {hue == 1 ? 0 : hue, high > 0 ? range / high : 0, high};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const float sixths = Repeat(hue, 1) * 6;
    // Hue 0.917 gives 5.5 sixths: sector 5, halfway along, so full red, no green and half blue.
    // The remainder brings a wrapped hue of exactly 1 back to sector 0.
    const int sector = static_cast<int>(std::floor(sixths)) % 6;
    const float along = sixths - std::floor(sixths);
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * along);
    const float rising = value * (1 - saturation * (1 - along));
    switch (sector) {
        case 0: return {value, rising, low, 1};
        case 1: return {falling, value, low, 1};
        case 2: return {low, value, rising, 1};
        case 3: return {low, falling, value, 1};
        case 4: return {rising, low, value, 1};
        default: return {value, low, falling, 1};
    }
}

Rect Rect::Transformed(const Mat4& matrix) const {
    const Vec2 center = matrix * Vec4(Center(), 0, 1);
    // Gives the upright box around the transformed rectangle. After a quarter turn the axes are
    // (0, 1) and (-1, 0), so a size of 4 by 2 becomes 2 by 4.
    return Around(center, glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

bool Approximately(float a, float b) {
    // The tolerance grows with the values: 1000000 and 1000000.5 count as equal, but 0 and
    // 0.000001 do not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

// Rounding down makes negatives wrap upwards: -30 with length 360 gives 330. The length must not
// be 0.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // Takes the shorter way round: from 350 to 10 is 20, and from 10 to 350 is -20. Exactly half a
    // turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for 0 guards the division when maxStep is negative and the first test fails.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

// Solves a critically damped spring exactly for the step, so the frame length hardly matters. The
// caller must keep velocity between calls. From 0 to 1 at rest, with smoothTime 1 and a step of
// 0.5, it returns about 0.264 and leaves velocity at about 0.736.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float newOffset = (offset + drift) * decay;
    // A change of sign means that the step went past the target, so it lands there and comes to
    // rest.
    const bool overshot = offset * newOffset < 0;
    velocity = overshot ? 0 : (velocity - stiffness * drift) * decay;
    return overshot ? target : target + newOffset;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

Quat FromEuler(Vec3 degrees) {
    const glm::dvec3 turn = glm::radians(glm::dvec3(degrees));
    // Applied to a vector, this turns about z first, then x, then y.
    return Quat(glm::angleAxis(turn.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(turn.x, glm::dvec3(1, 0, 0)) *
                glm::angleAxis(turn.z, glm::dvec3(0, 0, 1)));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    glm::dvec3 turn(std::asin(Clamp(-m[2][1], -1.0, 1.0)), 0, 0);
    // Here x is not at 90 degrees up or down. When it is, y and z turn about the same axis and
    // cannot be told apart, so the other branch leaves z at 0 and puts the whole turn into y.
    if (std::abs(m[2][1]) < 0.9999999) {
        turn.y = std::atan2(m[2][0], m[2][2]);
        turn.z = std::atan2(m[0][1], m[1][1]);
    } else {
        turn.y = std::atan2(-m[0][2], m[0][0]);
    }
    // Rounding keeps 90 from reading back as 89.99999, and 0 as 360.
    const glm::dvec3 degrees = glm::round(glm::degrees(turn) * 1e4) / 1e4;
    // Brings negative angles into range, so -30 is returned as 330.
    return glm::mod(degrees + 360.0, 360.0);
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

std::string ToString(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ToString(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace engine
