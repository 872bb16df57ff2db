#pragma once

#include "platform/scene/singleton_behaviour.h"
#include "platform/scene/template.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace rozized {

class ItemBase;
class ItemDraggable;

/// Puts particles on items. Nothing happens for a fixed item, or in a scene without the manager.
class EffectsManager : public engine::SingletonBehaviour<EffectsManager> {
public:
    using Particles = engine::Template<engine::ParticleEmitter>;
    static constexpr std::size_t MAX_WHILE_DRAGGING_PARTICLES = 5;

    static void Describe(engine::Type<EffectsManager>& type);

    /// At the item's middle, spread over its bounds.
    static engine::ParticleEmitter& SpawnParticlesForItem(ItemDraggable& item, const Particles& particles);
    static void SpawnItemChangeParticles(ItemBase& item);
    /// The change particles on the item, and the sound of something new at `soundPosition`.
    static void AnnounceItemChange(ItemBase& item, engine::Vec3 soundPosition);
    static void SpawnHotItemParticles(ItemBase& item);
    /// For as long as a tool works on the item.
    static void SpawnWhileDraggingParticles(ItemBase& item);
    static void StopWhileDraggingParticles(ItemBase& item);

private:
    Particles itemChangeParticles, whileDraggingParticles, hotItemParticles;
    std::unordered_map<engine::Ref<ItemBase>, std::vector<engine::Ref<engine::ParticleEmitter>>>
        whileDraggingParticlesDict;
};

}  // namespace rozized
