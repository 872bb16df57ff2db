#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "items/model/click_action_base.h"
#include "items/model/item_types.h"
#include "save/components/savable_component.h"

namespace rozized {

class BoundsCollider;
class ItemsContainer;
class PlacementBase;

struct OpenStateData {
    static void Describe(engine::Type<OpenStateData>& type) { type.Field("isOpen", &OpenStateData::isOpen); }

    bool isOpen = false;
};

/// A box, a cupboard or a fridge that a tap opens and closes. Each of its two looks has its own places for items.
class ClickClosableContainerBase : public ClickActionBase, public SavesState<OpenStateData> {
public:
    struct ContainerInfo {
        static void Describe(engine::Type<ContainerInfo>& type);
        ItemsContainer& Items() const;

        /// That of the placement, unless content names another.
        engine::Ref<ItemsContainer> Container;
        /// Takes nothing while the other look is shown.
        engine::Ref<PlacementBase> Placement;
        /// What happens to the items inside while the other look is shown.
        ItemDisableType OnStateChangeItemsDisableType = ItemDisableType::None;
        /// The look cannot be left while this holds anything.
        bool StateBlockedByContainerContent = false;
    };

    struct ChangeInfo {
        static void Describe(engine::Type<ChangeInfo>& type);

        engine::Ref<engine::Entity> VisualGO;
        std::vector<ContainerInfo> ContainersInfo;
        /// Hidden while this look is shown.
        std::vector<engine::Ref<engine::Entity>> DisableObjects;
        bool ChangeCollider = false;
        engine::Vec2 ColliderOffset{}, ColliderSize{};
    };

    static void Describe(engine::Type<ClickClosableContainerBase>& type);

    bool IsOpen() const { return isOpen.value_or(startOpened); }
    void ExecuteClickAction() override;
    void CancelClickAction() override {}

    /// Also at the start and after a load.
    engine::Event<bool> OnStateChange;

protected:
    void OnStart() override { SetOpen(IsOpen()); }

private:
    OpenStateData CaptureState() override { return {IsOpen()}; }
    void RestoreState(const OpenStateData& state) override { SetOpen(state.isOpen); }
    void SetOpen(bool open);
    void ApplyLook(const ChangeInfo& look, bool shown);

    ChangeInfo openInfo, closedInfo;
    bool startOpened = true;
    AudioClipName openAudioClip = AudioClipName::SFX_ObjectPickUpGeneric;
    AudioClipName closeAudioClip = AudioClipName::SFX_ObjectPickUpGeneric;
    engine::Ref<BoundsCollider> boundsCollider;
    std::optional<bool> isOpen;
};

}  // namespace rozized
