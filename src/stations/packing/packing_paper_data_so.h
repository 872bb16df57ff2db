#pragma once

#include "items/model/id_holder_so.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

/// One design of wrapping paper.
class PackingPaperDataSO : public IdHolderSO {
public:
    enum class Size { Small, Medium, Large };

    struct PatternData {
        static void Describe(engine::Type<PatternData>& type);

        Size size = Size::Small;
        engine::Template<> VisualPrefab;
        engine::Vec3 Offset{};
    };

    static void Describe(engine::Type<PackingPaperDataSO>& type);

    engine::Color GetColor() const { return color; }
    /// What bursts out when a box of this paper is opened.
    const engine::Template<engine::ParticleEmitter>& UnpackParticles() const { return unpackParticles; }
    /// Null when the paper has no pattern for boxes of that size.
    const PatternData* GetPatternData(Size size) const;

private:
    engine::Color color = engine::Color::White();
    engine::Template<engine::ParticleEmitter> unpackParticles;
    std::vector<PatternData> patterns;
};

class PackingPaperDataContainerSO : public IdHoldersContainerSO<PackingPaperDataSO> {
public:
    static void Describe(engine::Type<PackingPaperDataContainerSO>& type);
};

}  // namespace rozized
