/*
 * Holds the hot sauce flag of a food item and the small record in which it is saved. The flag is
 * set through EnableHotSauceParticles and no method clears it.
 */
#pragma once

#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace rozized {

struct PlayParticlesData {
    static void Describe(engine::Type<PlayParticlesData>& type) {
        type.Field("playingParticles", &PlayParticlesData::playingParticles);
    }

    bool playingParticles = false;
};

/// Food that hot sauce makes fiery for good.
class ActionHotSauceReceive : public PassiveAction, public SavesState<PlayParticlesData> {
public:
    static void Describe(engine::Type<ActionHotSauceReceive>& type);

    /// False for an item without this action.
    static bool IsOn(const ItemBase& item);
    bool IsHotSauceEnabled() const { return particlesData.playingParticles; }
    void EnableHotSauceParticles();

private:
    // The runtime data doubles as the saved form, so a field added to PlayParticlesData must also
    // be listed in its Describe to be stored.
    PlayParticlesData CaptureState() override { return particlesData; }
    void RestoreState(const PlayParticlesData& state) override;

    engine::Ref<engine::ParticleEmitter> particles;
    PlayParticlesData particlesData;
};

}  // namespace rozized
