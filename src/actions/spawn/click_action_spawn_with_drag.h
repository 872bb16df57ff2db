#pragma once

#include "actions/spawn/item_spawner.h"
#include "foundation/sound/audio_clip_name.h"
#include "platform/input/pointer.h"

namespace rozized {

class ClickPointerEvents;

/// A dispenser: a pull makes an item under the finger, and a tap one that glides to its place.
class ClickActionSpawnWithDrag : public engine::Component, public ItemDispenser {
public:
    static void Describe(engine::Type<ClickActionSpawnWithDrag>& type);

protected:
    void OnValidate(engine::Problems& problems) override { CheckSpawner(GetEntity(), problems); }
    void OnCreate() override;

private:
    ItemDraggable* Spawn();
    void OnDrag(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    engine::Routine HandOver(engine::PointerEvent event);

    engine::Ref<ClickPointerEvents> clickPointerEvents;
    AudioClipName spawnSound = AudioClipName::SFX_CreatedObjectAppear;
    /// What each finger that is down has pulled out.
    std::map<int, engine::Ref<ItemDraggable>> pulled;
};

}  // namespace rozized
