/*
 * Switches a container between an open and a closed look. Taps, the start and restored saves all
 * pass through SetOpen, which shows one look, hides the other and then raises OnStateChange.
 * ChangeClosableContainerOffset listens to that event to move objects in depth.
 */
#include "actions/tap/click_closable_container.h"

#include "foundation/helpers/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

using namespace engine;

void ClickClosableContainerBase::ContainerInfo::Describe(Type<ContainerInfo>& type) {
    type.Field("Container", &ContainerInfo::Container);
    type.Field("Placement", &ContainerInfo::Placement);
    type.Shorthand("Placement");
    type.Field("OnStateChangeItemsDisableType", &ContainerInfo::OnStateChangeItemsDisableType);
    type.Field("StateBlockedByContainerContent", &ContainerInfo::StateBlockedByContainerContent);
}

ItemsContainer& ClickClosableContainerBase::ContainerInfo::Items() const {
    // An entry without a Container must have a Placement, which is dereferenced here.
    return *(Container ? Container : Ref(Placement->Container()));
}

void ClickClosableContainerBase::ChangeInfo::Describe(Type<ChangeInfo>& type) {
    type.Field("VisualGO", &ChangeInfo::VisualGO);
    type.Field("ContainersInfo", &ChangeInfo::ContainersInfo);
    type.Field("DisableObjects", &ChangeInfo::DisableObjects);
    type.Field("ChangeCollider", &ChangeInfo::ChangeCollider);
    type.Field("ColliderOffset", &ChangeInfo::ColliderOffset);
    type.Field("ColliderSize", &ChangeInfo::ColliderSize);
}

void ClickClosableContainerBase::Describe(Type<ClickClosableContainerBase>& type) {
    using Self = ClickClosableContainerBase;
    type.Field("openInfo", &Self::openInfo);
    type.Field("closedInfo", &Self::closedInfo);
    type.Field("startOpened", &Self::startOpened);
    type.Field("openAudioClip", &Self::openAudioClip);
    type.Field("closeAudioClip", &Self::closeAudioClip);
    type.Field("boundsCollider", &Self::boundsCollider).Wire(Wiring::Nearby);
    type.Method("IsOpen", &Self::IsOpen);
}

void ClickClosableContainerBase::ExecuteClickAction() {
    const auto holdsTheLook = [](const ContainerInfo& info) {
        return info.StateBlockedByContainerContent && info.Items().HasItemsInside();
    };
    // Only the look being left can refuse: while open, a filled blocking container in openInfo
    // stops the tap, but one in closedInfo does not.
    if (std::ranges::any_of((IsOpen() ? openInfo : closedInfo).ContainersInfo, holdsTheLook)) return;

    SetOpen(!IsOpen());
    // IsOpen already gives the new state here, so opening plays openAudioClip.
    SoundManager::PlaySoundSpatial(IsOpen() ? openAudioClip : closeAudioClip, Position());
}

void ClickClosableContainerBase::SetOpen(bool open) {
    // Once set, isOpen outranks startOpened, so a start that follows a restore repeats the
    // restored state.
    isOpen = open;
    ApplyLook(openInfo, open);
    // The closed look is applied last and so decides for any entity or placement that both looks
    // name.
    ApplyLook(closedInfo, !open);
    // Listeners are told only after both looks are in place.
    OnStateChange.Raise(open);
}

void ClickClosableContainerBase::ApplyLook(const ChangeInfo& look, bool shown) {
    if (look.VisualGO) look.VisualGO->SetActive(shown);
    for (const ContainerInfo& info : look.ContainersInfo) {
        // With None the items are never touched, in either direction. With another type they get
        // it while the look is hidden, and None again once it is shown.
        if (info.OnStateChangeItemsDisableType != ItemDisableType::None) {
            info.Items().DisableItemsInside(shown ? ItemDisableType::None : info.OnStateChangeItemsDisableType);
        }
        if (info.Placement) info.Placement->SetBlockInteraction(!shown);
    }
    // These entities run opposite to VisualGO, and unlike it each entry must be set.
    for (const auto& object : look.DisableObjects) object->SetActive(!shown);
    // Only the look that appears may resize the collider; one without ChangeCollider keeps the box
    // as it was last set. A look that has the flag needs a boundsCollider.
    if (shown && look.ChangeCollider) boundsCollider->SetBox(look.ColliderSize, look.ColliderOffset);
}

// Adds no behaviour, only a type that can be registered under its own name.
class ClickClosableContainerBox : public ClickClosableContainerBase {};

/// Gives some objects one depth while a closable container is open and another while it is closed.
class ChangeClosableContainerOffset : public Component {
public:
    static void Describe(Type<ChangeClosableContainerOffset>& type) {
        using Self = ChangeClosableContainerOffset;
        type.Field("gameObjectsToOffset", &Self::gameObjectsToOffset);
        type.Field("closedOffset", &Self::closedOffset);
        type.Field("openedOffset", &Self::openedOffset);
        type.Field("useGlobalPosition", &Self::useGlobalPosition);
        type.Field("closableContainer", &Self::closableContainer).Wire(Wiring::Nearby).Required();
    }

private:
    void OnValidate(Problems& problems) override {
        if (gameObjectsToOffset.empty()) problems.Report("Objects to offset list is empty!");
    }

    void OnCreate() override {
        // Subscribing at creation lets the event raised from the container's OnStart set the first
        // depth.
        closableContainer->OnStateChange.Add(this, &ChangeClosableContainerOffset::UpdateOffsets);
    }

    void UpdateOffsets(bool isOpen) {
        const float z = isOpen ? openedOffset : closedOffset;
        for (const auto& object : gameObjectsToOffset) {
            // Under an unscaled, unrotated parent at z 5, an offset of -1 puts the object at world
            // z -1 with the flag and at 4 without it.
            if (useGlobalPosition) {
                TransformExtensions::SetZPosition(*object, z);
            } else {
                TransformExtensions::SetLocalPositionZ(*object, z);
            }
        }
    }

    std::vector<Ref<Entity>> gameObjectsToOffset;
    float closedOffset = 0;
    float openedOffset = 0;
    bool useGlobalPosition = false;
    Ref<ClickClosableContainerBase> closableContainer;
};

ENGINE_REGISTER(ClickClosableContainerBase);
ENGINE_REGISTER(ClickClosableContainerBox);
ENGINE_REGISTER(ChangeClosableContainerOffset);

}  // namespace rozized
