/*
 * Works out a material's tint and bend at a given height from properties looked up by name. Each
 * lookup walks an ordered map and falls back to a default, so an unset property is no error. The
 * shading mode decides which properties count: the gradient affects only the tint, the sway only
 * the bend.
 */
#include "platform/render/material.h"

#include <numbers>

namespace engine {
namespace {

template <class T>
T ValueOr(const OrderedMap<std::string, T>& properties, const std::string& name, T fallback) {
    for (const auto& [key, value] : properties) {
        if (key == name) return value;
    }
    return fallback;
}

}  // namespace

ENGINE_REGISTER(Material);

void Material::Describe(Type<Material>& type) {
    type.Field("shading", &Material::shading);
    type.Field("colors", &Material::colors);
    type.Field("floats", &Material::floats);
    type.Field("vectors", &Material::vectors);
}

Color Material::GetColor(const std::string& property) const { return ValueOr(colors, property, Color::White()); }

float Material::GetFloat(const std::string& property, float fallback) const {
    return ValueOr(floats, property, fallback);
}

Vec4 Material::GetVector(const std::string& property) const { return ValueOr(vectors, property, Vec4(0)); }

bool Material::VariesWithHeight() const {
    // A sway with amount 0 bends nothing, and its tint is uniform, so it counts as alike
    // throughout.
    return shading == Shading::Gradient || (shading == Shading::Sway && GetFloat("_SwayAmount") != 0);
}

Color Material::TintAt(float height) const {
    const Color top = GetColor("_TopColor");
    if (shading != Shading::Gradient) return top;

    float depth = 1 - height;
    if (const float pixels = GetFloat("_TextureHeight"); pixels > 0) {
        // Depth becomes pixels below the top: with height 0.6, a texture height of 100 and offsets
        // 20 and 60, 40 pixels down gives 0.5.
        depth = InverseLerp(GetFloat("_CustomStartOffset"), GetFloat("_CustomEndOffset", pixels), depth * pixels);
    }
    const Color bottom = ValueOr(colors, "_BottomColor", top);
    // Without a middle colour the halfway blend stands in, which makes both halves one straight
    // gradient.
    const Color middle = ValueOr(colors, "_MiddleColor", Lerp(top, bottom, 0.5f));
    return depth < 0.5f ? Lerp(top, middle, depth * 2) : Lerp(middle, bottom, depth * 2 - 1);
}

Vec2 Material::BendAt(float height) const {
    if (shading != Shading::Sway) return {0, 0};
    const float start = GetFloat("_SwayStartY");
    const float reach = InverseLerp(start, start + GetFloat("_SpriteHeight", 1), height);
    const float amount = GetFloat("_SwayAmount");
    const float swing = std::cos(GetFloat("_SwayPhase") * 2 * std::numbers::pi_v<float>);
    // Squaring the reach makes the bend grow slowly near its start: halfway up it is a quarter of
    // the full bend.
    return Vec2(GetVector("_SwayDirection")) * std::min(amount, GetFloat("_MaxSwayAmount", amount)) * swing * reach *
           reach;
}

}  // namespace engine
