/*
 * Moves an object to its recorded target pose for a suitable item and back to the initial pose
 * afterwards. CanInteractWith filters by item type and by the block, and `shown` pairs each
 * disappearance with an earlier appearance.
 */
#include "actions/world/action_appear.h"

#include "foundation/helpers/collection_extensions.h"
#include "foundation/motion/position_recorder.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/item_base.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionAppear);

void ActionAppear::Describe(Type<ActionAppear>& type) {
    type.Base<ActionBase>();
    type.Field("appearForType", &ActionAppear::appearForType);
    type.Field("itemTypes", &ActionAppear::itemTypes);
    type.Field("positionRecorder", &ActionAppear::positionRecorder).Wire(Wiring::Nearby).Required();
    type.Field("appearDuration", &ActionAppear::appearDuration);
    type.Field("disappearDuration", &ActionAppear::disappearDuration);
    type.Field("appearSound", &ActionAppear::appearSound);
    type.Field("disappearSound", &ActionAppear::disappearSound);
}

bool ActionAppear::CanInteractWith(ItemBase& item) {
    const bool listed = CollectionExtensions::Contains(itemTypes, item.GetItemType());
    // ShowForTypes needs `listed` to be true and HideForTypes needs it to be false. With an empty
    // list, the former suits no item and the latter suits every item.
    const bool suits = appearForType == AppearForType::All || listed == (appearForType == AppearForType::ShowForTypes);
    return suits && !blockInteraction;
}

void ActionAppear::StartAction(ItemBase&) {
    shown = true;
    positionRecorder->AnimateToTarget(appearDuration);
    SoundManager::PlaySoundSpatial(appearSound, GetEntity());
}

void ActionAppear::StopAction(ItemBase&) {
    // While blocked, `shown` stays true, so a later stop can still hide the object. Once
    // HideObject has run, a further stop neither moves it nor plays the sound.
    if (blockInteraction || !shown) return;
    HideObject();
    SoundManager::PlaySoundSpatial(disappearSound, GetEntity());
}

// Called directly, this hides the object even while interaction is blocked, and without a sound.
void ActionAppear::HideObject(std::function<void()> onFinish) {
    shown = false;
    positionRecorder->AnimateToInitial(disappearDuration, std::move(onFinish));
}

}  // namespace rozized
