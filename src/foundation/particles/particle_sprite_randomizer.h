#pragma once

#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

/// Gives each particle of an emitter one sprite of a set, at random.
class ParticleSpriteRandomizer : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSpriteRandomizer>& type);

    void ConfigureTextureSheetAnimation(std::vector<engine::Ref<engine::Sprite>> choices);

private:
    void OnStart() override;

    bool shouldRandomizeOnStart = false;
    engine::Ref<engine::ParticleEmitter> ps;
    std::vector<engine::Ref<engine::Sprite>> sprites;
};

}  // namespace rozized
