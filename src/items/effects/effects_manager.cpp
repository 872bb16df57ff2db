/*
 * Spawns particle emitters at the middle of draggable items and parents them to the item's visual
 * container. The public calls pass through Shown, which turns them into nothing for other items or
 * when there is no manager. Emitters that run while a tool works are also kept per item, so that a
 * later call can stop them, and their number is limited.
 */
#include "items/effects/effects_manager.h"

#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

namespace {

/// Null when there is nothing to show particles on, or no manager to name them.
ItemDraggable* Shown(ItemBase& item) {
    return EffectsManager::Instance() ? dynamic_cast<ItemDraggable*>(&item) : nullptr;
}

engine::ParticleEmitter& InstantiateAtItemsCenter(const EffectsManager::Particles& particles, ItemDraggable& item) {
    // Half the height is added to the item's position: at y 2 with a height of 3 the emitter sits
    // at y 3.5.
    const engine::Vec3 center(item.Position().x, item.Position().y + item.GetBoundsCollider().GetSize(true).y / 2, 0);
    engine::ParticleEmitter& emitter = particles.Instantiate({.position = center});
    emitter.GetEntity().SetParent(item.VisualContainer());
    return emitter;
}

}  // namespace

ENGINE_REGISTER(EffectsManager);

void EffectsManager::Describe(engine::Type<EffectsManager>& type) {
    type.Field("itemChangeParticles", &EffectsManager::itemChangeParticles).Required();
    type.Field("whileDraggingParticles", &EffectsManager::whileDraggingParticles).Required();
    type.Field("hotItemParticles", &EffectsManager::hotItemParticles).Required();
}

engine::ParticleEmitter& EffectsManager::SpawnParticlesForItem(ItemDraggable& item, const Particles& particles) {
    engine::ParticleEmitter& emitter = InstantiateAtItemsCenter(particles, item);
    const engine::Vec2 size = item.GetBoundsCollider().GetSize(true);
    const engine::Vec2 reference = Instance() ? Instance()->itemChangeParticles->ShapeScale() : size;
    // Keeps the density even across sizes: against a reference of 2 by 1, an item of 4 by 2 emits
    // at four times the rate. A reference without area leaves the rate as it is.
    if (const float area = reference.x * reference.y; area > 0)
        emitter.SetRate(emitter.Rate() * size.x * size.y / area);
    emitter.SetShapeScale(size);
    return emitter;
}

void EffectsManager::SpawnItemChangeParticles(ItemBase& item) {
    if (ItemDraggable* shown = Shown(item)) InstantiateAtItemsCenter(Instance()->itemChangeParticles, *shown);
}

void EffectsManager::AnnounceItemChange(ItemBase& item, engine::Vec3 soundPosition) {
    SpawnItemChangeParticles(item);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CreatedObjectAppear, soundPosition);
}

void EffectsManager::SpawnHotItemParticles(ItemBase& item) {
    if (ItemDraggable* shown = Shown(item)) SpawnParticlesForItem(*shown, Instance()->hotItemParticles);
}

void EffectsManager::SpawnWhileDraggingParticles(ItemBase& item) {
    ItemDraggable* shown = Shown(item);
    if (!shown) return;
    auto& emitters = Instance()->whileDraggingParticlesDict[&item];
    // Emitters that are gone must not count towards the limit.
    std::erase(emitters, nullptr);
    // Stopped emitters stay in the list until they are destroyed, so quick restarts reach the
    // limit; the call then returns before it stops the one that is running.
    if (emitters.size() >= MAX_WHILE_DRAGGING_PARTICLES) return;
    StopWhileDraggingParticles(item);
    emitters.emplace_back(&SpawnParticlesForItem(*shown, Instance()->whileDraggingParticles));
}

void EffectsManager::StopWhileDraggingParticles(ItemBase& item) {
    if (!Shown(item) || !Instance()->whileDraggingParticlesDict.contains(&item)) return;
    for (engine::ParticleEmitter* emitter : Instance()->whileDraggingParticlesDict[&item]) {
        // An emitter that was stopped earlier already has its destruction scheduled.
        if (!emitter || !emitter->IsEmitting()) continue;
        emitter->Stop();
        engine::DestroyAfter(emitter->GetEntity(), emitter->Duration());
    }
}

}  // namespace rozized
