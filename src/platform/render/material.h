#pragma once

#include "platform/assets/assets.h"
#include "platform/core/ordered_map.h"
#include "platform/reflect/type.h"

namespace engine {

enum class Shading {
    /// Multiplies the picture by "_TopColor".
    Tint,
    /// Multiplies it by a blend from "_TopColor" through "_MiddleColor", if there is one, to "_BottomColor". With
    /// "_TextureHeight", the blend runs from "_CustomStartOffset" to "_CustomEndOffset" pixels below the top.
    Gradient,
    /// Tints, and bends the picture along "_SwayDirection" by "_SwayAmount" (at most "_MaxSwayAmount") units, swinging
    /// once for each unit of "_SwayPhase". The bend starts at "_SwayStartY" and is full "_SpriteHeight" above that,
    /// both as parts of the picture's height.
    Sway,
};

/// How a picture is shaded. Whoever draws with a material sees every change to it; Copy gives one apart. Materials
/// work on vertices, so any number of them share a draw call.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    Material() = default;
    explicit Material(Shading shading) : shading(shading) {}
    /// With the same name.
    std::unique_ptr<Material> Copy() const { return std::make_unique<Material>(*this); }
    /// What `shown` should become for its owner to have a material of its own: the copy kept in `owned`, made from
    /// what is shown now the first time, or again once something else has been shown meanwhile.
    template <class Shown>
    static Material& OwnedCopy(Shown& shown, std::unique_ptr<Material>& owned) {
        if (!owned || shown != owned.get()) {
            owned = shown ? shown->Copy() : std::make_unique<Material>();
            shown = owned.get();
        }
        return *owned;
    }

    /// White when it is not set.
    Color GetColor(const std::string& property) const;
    float GetFloat(const std::string& property, float fallback = 0) const;
    Vec4 GetVector(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { colors[property] = value; }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    void SetVector(const std::string& property, Vec4 value) { vectors[property] = value; }

    /// False when the whole picture is treated alike.
    bool VariesWithHeight() const;
    /// `height` runs from 0 at the picture's bottom to 1 at its top.
    Color TintAt(float height) const;
    Vec2 BendAt(float height) const;

private:
    Shading shading = Shading::Tint;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vec4> vectors;
};

}  // namespace engine
