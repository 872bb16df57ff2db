/*
 * Hands a set of sprites to a particle emitter, on start from content or later from code.
 */
#include "foundation/particles/particle_sprite_randomizer.h"

#include "platform/render/sprite.h"

namespace rozized {

ENGINE_REGISTER(ParticleSpriteRandomizer);

void ParticleSpriteRandomizer::Describe(engine::Type<ParticleSpriteRandomizer>& type) {
    type.Field("shouldRandomizeOnStart", &ParticleSpriteRandomizer::shouldRandomizeOnStart);
    type.Field("ps", &ParticleSpriteRandomizer::ps).Wire(engine::Wiring::Children).Required();
    type.Field("sprites", &ParticleSpriteRandomizer::sprites);
}

void ParticleSpriteRandomizer::OnStart() {
    // An empty list leaves the emitter's sprites as they are.
    if (shouldRandomizeOnStart && !sprites.empty()) ConfigureTextureSheetAnimation(sprites);
}

// Taken by value, so the call from OnStart copies `sprites` and the move below leaves the member
// intact.
void ParticleSpriteRandomizer::ConfigureTextureSheetAnimation(std::vector<engine::Ref<engine::Sprite>> choices) {
    ps->SetSprites(std::move(choices));
}

}  // namespace rozized
