#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "items/model/action_base.h"
#include "items/model/item_types.h"

namespace rozized {

class PositionRecorder;

enum class AppearForType { All, ShowForTypes, HideForTypes };

/// Slides something out while a suitable item is near.
class ActionAppear : public ActionBase {
public:
    static void Describe(engine::Type<ActionAppear>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;
    void HideObject(std::function<void()> onFinish = {});

    /// While this is on, the object stays as it is.
    bool BlockInteraction() const { return blockInteraction; }
    void SetBlockInteraction(bool block) { blockInteraction = block; }

private:
    AppearForType appearForType = AppearForType::All;
    std::vector<ItemType> itemTypes;
    engine::Ref<PositionRecorder> positionRecorder;
    float appearDuration = 0.1f;
    float disappearDuration = 0.3f;
    AudioClipName appearSound{};
    AudioClipName disappearSound{};
    bool blockInteraction = false;
    bool shown = false;
};

}  // namespace rozized
