/*
 * Drives doors inside a scene and the elevator between scenes. Each door listens to a
 * ClickActionStateChanger, moves its leaves or swaps its pictures when the state changes, and
 * switches click bounds, drop zones or item containers to match. The elevator works out its floor
 * from the active scene after each load, and tells its door controller to open on arrival and to
 * shut before it asks for the next scene. Around those two sequences the lift's doors and the
 * changer's state can differ, so the lift controller filters the changer's events.
 */
#include "actions/tap/click_action_state_changer.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/logging/log.h"
#include "foundation/scenes/active_scene.h"
#include "foundation/scenes/scene_flow.h"
#include "foundation/sound/sound_manager.h"
#include "items/colliders/item_colliders.h"
#include "items/interactions/overlap_interaction.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_handler.h"
#include "items/model/click_pointer_events.h"
#include "items/model/items_container.h"
#include "platform/physics/collider.h"
#include "rooms/doors/sliding_door_controller.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;
using engine::Vec3;

/// Door leaves that a state changer opens and shuts; the door's zone takes nothing while it is shut.
class AutomaticDoorController : public engine::Component {
public:
    struct DoorParams {
        static void Describe(engine::Type<DoorParams>& type) {
            type.Field("DoorGO", &DoorParams::DoorGO).Required();
            type.Field("OpenLocalPos", &DoorParams::OpenLocalPos);
            type.Field("animationTime", &DoorParams::animationTime);
        }
        Ref<engine::Entity> DoorGO;
        Vec3 OpenLocalPos{};
        float animationTime = 0.5f;
        bool cachedLocalPos = false;
        Vec3 closedLocalPos{};
        engine::Tween doorTween;
    };

    static void Describe(engine::Type<AutomaticDoorController>& type) {
        using Self = AutomaticDoorController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("doorsParams", &Self::doorsParams).Required();
        type.Field("closedClickBounds", &Self::closedClickBounds);
        type.Field("openClickBounds", &Self::openClickBounds);
        type.Field("overlapInteraction", &Self::overlapInteraction);
        type.Method("IsOpen", &Self::IsOpen);
    }

    bool IsOpen() const { return isOpen; }

    // The first call has to come while the leaves stand shut, because it takes their present place
    // as the closed one. Later calls skip leaves already measured, so code about to move the
    // leaves can call it again.
    void UpdateClosedPosition() {
        for (DoorParams& leaf : doorsParams) {
            if (leaf.cachedLocalPos) continue;
            leaf.closedLocalPos = leaf.DoorGO->LocalPosition();
            leaf.cachedLocalPos = true;
        }
    }
    virtual void OpenDoors() {
        if (isOpen) return;
        isOpen = true;
        UpdateClosedPosition();
        for (DoorParams& leaf : doorsParams) TransformExtensions::SetLocalPosition(*leaf.DoorGO, leaf.OpenLocalPos);
    }
    virtual void CloseDoors() {
        // A door that was never opened returns here, so closedLocalPos is not used before
        // OpenDoors or TweenLeaves has filled it.
        if (!isOpen) return;
        isOpen = false;
        for (DoorParams& leaf : doorsParams) TransformExtensions::SetLocalPosition(*leaf.DoorGO, leaf.closedLocalPos);
    }

protected:
    void OnCreate() override {
        stateChanger->OnClickStateChanged.Add(WhileEnabled(this), &AutomaticDoorController::HandleStateChanged);
    }
    void OnStart() override { OnClickStateChanged(stateChanger->CurrentState(), false); }

    virtual void OnClickStateChanged(int state, bool) {
        // Only 1 opens; any other state, such as 0 or 2, shuts.
        if (state == 1) {
            OpenDoors();
        } else {
            CloseDoors();
        }
        // Runs even when the doors did not move, so that the call from OnStart already puts the
        // bounds and the zone right.
        ApplyComponentState();
    }

    // Follows isOpen alone, so callers set that first. Of the two lists of bounds one is active at
    // a time, and empty entries are passed over.
    void ApplyComponentState() {
        for (const Ref<ClickPointerEvents>& bounds : openClickBounds) {
            if (bounds) bounds->GetEntity().SetActive(isOpen);
        }
        for (const Ref<ClickPointerEvents>& bounds : closedClickBounds) {
            if (bounds) bounds->GetEntity().SetActive(!isOpen);
        }
        if (overlapInteraction) overlapInteraction->SetBlockInteraction(!isOpen);
    }

    // Moves the leaves only; isOpen is left to the caller, which compares it before and sets it
    // after. Each leaf takes its own animationTime, and a move still under way is cancelled first.
    void TweenLeaves(bool open) {
        UpdateClosedPosition();
        for (DoorParams& leaf : doorsParams) {
            leaf.doorTween.Cancel();
            leaf.doorTween = engine::Tween::MoveLocal(*leaf.DoorGO, open ? leaf.OpenLocalPos : leaf.closedLocalPos,
                                                      leaf.animationTime)
                                 .SetEase(engine::Ease::OutCubic);
        }
    }

    Ref<ClickActionStateChanger> stateChanger;
    std::vector<DoorParams> doorsParams;
    std::vector<Ref<ClickPointerEvents>> closedClickBounds, openClickBounds;
    Ref<OverlapInteraction> overlapInteraction;
    bool isOpen = false;

private:
    void HandleStateChanged(int state, bool playerClicked) { OnClickStateChanged(state, playerClicked); }
};

/// The elevator's doors: they open by themselves for a player arriving, and shut before the ride.
class LiftAutomaticDoorController : public AutomaticDoorController {
public:
    static void Describe(engine::Type<LiftAutomaticDoorController>& type) { type.Base<AutomaticDoorController>(); }

    void AnimateOpenSequence() {
        // Raised before the changer is reset below: with it set, an event for state 0 is ignored
        // instead of shutting the doors that have just begun to open.
        shouldOpen = true;
        if (!isOpen) TweenLeaves(true);
        isOpen = true;
        ApplyComponentState();
        stateChanger->SetClickState(0, false);
    }
    void AnimateCloseSequence() {
        if (isOpen) TweenLeaves(false);
        isOpen = false;
        // Set before the changer is reset, so that an event from it ends in the riding branch of
        // OnClickStateChanged and does not reach the base class.
        riding = true;
        ApplyComponentState();
        // The lift leaves the floor shut: doors that a tap had opened do not open again on the next visit.
        stateChanger->SetClickState(0, false);
        // Nor does a tap that ends once the ride has begun, whichever comes first in the frame.
        for (const auto& bounds : {closedClickBounds, openClickBounds}) {
            // Has to follow ApplyComponentState, which has just made the closed bounds active. The
            // loop walks copies of the two vectors, but their references still point at the same
            // entities.
            for (const Ref<ClickPointerEvents>& each : bounds) {
                if (each) each->GetEntity().SetActive(false);
            }
        }
    }

private:
    void OnClickStateChanged(int state, bool playerClicked) override {
        if (riding) {
            // This may call the handler again, with 0, which then returns without a further reset.
            if (state != 0) stateChanger->SetClickState(0, false);
            return;
        }
        if (!shouldOpen) return AutomaticDoorController::OnClickStateChanged(state, playerClicked);
        // Until the first tap after an arrival, changes made by code are ignored, among them the
        // reset in AnimateOpenSequence.
        if (!playerClicked) return;
        // The incoming state is not used, since after an arrival the changer is set to 0 while the
        // doors are open. A tap that turns it to 1 would mean open; isOpen is true, so next is 0
        // and the doors shut instead. From then on both agree.
        const int next = isOpen ? 0 : 1;
        // Cleared before SetClickState so that an event raised by it takes the ordinary path. The
        // direct call below may then repeat the change without a second move, as OpenDoors and
        // CloseDoors return when the doors already stand right.
        shouldOpen = false;
        stateChanger->SetClickState(next, false);
        AutomaticDoorController::OnClickStateChanged(next, true);
    }

    bool shouldOpen = false;
    /// From the start of a ride until the floor is left.
    bool riding = false;
};

/// An elevator between scenes: its one button goes a floor down, or up from the lowest floor.
class ElevatorController : public engine::Component, public ISavableComponent {
public:
    struct StateSaveData {
        static void Describe(engine::Type<StateSaveData>& type) {
            type.Field("stateIndex", &StateSaveData::stateIndex);
        }
        int stateIndex = 0;
    };

    static void Describe(engine::Type<ElevatorController>& type) {
        using Self = ElevatorController;
        type.Field("scenesToLoad", &Self::scenesToLoad).Required();
        type.Field("floorNumbers", &Self::floorNumbers);
        type.Field("floorButtons", &Self::floorButtons);
        type.Field("doorController", &Self::doorController).Wire(engine::Wiring::Children).Required();
        type.Field("elevatorButtonClickHandler", &Self::elevatorButtonClickHandler).Required();
        type.Method("CurrentFloor", &Self::CurrentFloor);
    }

    int CurrentState() const { return currentState; }
    int CurrentFloor() const { return currentFloor; }

    void GoUp() { GoTo(currentFloor + 1); }
    void GoDown() { GoTo(currentFloor - 1); }

    void StartSceneLoadingSequence(int sceneIndex) {
        // A second request or an index outside scenesToLoad ends here, before the doors or the
        // flag are touched.
        if (startedLoading || sceneIndex < 0 || sceneIndex >= static_cast<int>(scenesToLoad.size())) return;
        doorController->AnimateCloseSequence();
        startedLoading = true;
        Log::Message("Load new scene! (Via Elevator)", engine::Color{0, 1, 0});
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_EnterRoom, Position());
        ISceneFlow::Current()->LoadScene(scenesToLoad[sceneIndex], true);
    }

    // Nothing is restored from the save; ShowFloor finds the floor from the active scene instead.
    void LoadComponentDataFromJSON(const std::string& json) override { (void)ReadSavedState<StateSaveData>(json); }
    std::string GetComponentDataJSON() override { return engine::ToJson(StateSaveData{currentState}); }
    ComponentState IsModified() override { return ComponentState::Unknown; }

private:
    void OnCreate() override {
        engine::Scenes::OnLoaded.Add(this, &ElevatorController::OnSceneLoaded);
        elevatorButtonClickHandler->OnClick.Add(this, &ElevatorController::OnButton);
    }

    void OnSceneLoaded() {
        doorController->UpdateClosedPosition();
        ShowFloor();
        const ISceneFlow* flow = ISceneFlow::Current();
        if (!flow) return;
        // An arrival counts as a ride only if the previous scene is one of the elevator's floors
        // and not the active scene itself, so loading the same floor again does not run the
        // arrival sequence.
        const bool fromFloor =
            std::ranges::any_of(scenesToLoad, [&](SceneNames scene) { return flow->WasLastScene(scene); });
        if (!fromFloor || flow->WasLastScene(ActiveScene::Enum())) return;
        if (ScrollController* scroll = ScrollController::Instance()) scroll->SetCameraXPos(Position().x);
        doorController->AnimateOpenSequence();
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_ExitRoom, Position());
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_ElevatorRideEnd, Position());
    }

    void ShowFloor() {
        for (const Ref<engine::Entity>& object : floorNumbers) {
            if (object) object->SetActive(false);
        }
        for (const Ref<engine::Entity>& object : floorButtons) {
            if (object) object->SetActive(false);
        }
        const ISceneFlow* flow = ISceneFlow::Current();
        // A scene that is not in the list, or a missing scene flow, gives floor 0. If the second
        // of three scenes is active, the floor is 1.
        const auto at = flow ? std::ranges::find(scenesToLoad, ActiveScene::Enum()) : scenesToLoad.end();
        currentFloor = at == scenesToLoad.end() ? 0 : static_cast<int>(at - scenesToLoad.begin());
        if (currentFloor < static_cast<int>(floorNumbers.size()) && floorNumbers[currentFloor])
            floorNumbers[currentFloor]->SetActive(true);
        // The check for empty keeps the modulo from dividing by zero. With two buttons, floor 0
        // shows button 1 and floor 1 wraps round to button 0.
        if (!floorButtons.empty()) {
            const auto& button = floorButtons[(currentFloor + 1) % floorButtons.size()];
            if (button) button->SetActive(true);
        }
    }

    // With three scenes, floors 2 and 1 go down by one and floor 0 goes up to 1; with a single
    // scene the button does nothing.
    void OnButton() {
        if (currentFloor > 0) return GoDown();
        if (currentFloor < static_cast<int>(scenesToLoad.size()) - 1) GoUp();
    }

    void GoTo(int floor) {
        // Keeps currentFloor from changing again once a load has begun.
        if (startedLoading) return;
        currentFloor = floor;
        StartSceneLoadingSequence(floor);
    }

    std::vector<SceneNames> scenesToLoad;
    std::vector<Ref<engine::Entity>> floorNumbers, floorButtons;
    Ref<LiftAutomaticDoorController> doorController;
    Ref<ClickHandler> elevatorButtonClickHandler;
    bool startedLoading = false;
    int currentFloor = 0;
    int currentState = 0;
};

void SlidingDoorController::Describe(engine::Type<SlidingDoorController>& type) {
    using Self = SlidingDoorController;
    type.Field("doorParent", &Self::doorParent).Required();
    type.Field("boundsCollider", &Self::boundsCollider).Wire(engine::Wiring::Children);
    type.Field("openedXPos", &Self::openedXPos);
    type.Field("clickActionStateChanger", &Self::clickActionStateChanger).Wire(engine::Wiring::Nearby).Required();
    type.Field("shouldBlockOtherDoors", &Self::shouldBlockOtherDoors);
    type.Field("otherDoorsClickPointerEvents", &Self::otherDoorsClickPointerEvents);
    type.Field("closedBlockInteractions", &Self::closedBlockInteractions);
    type.Field("containersBehindDoors", &Self::containersBehindDoors);
    type.Method("IsOpen", &Self::IsOpen);
}

// Any state but 0 counts as open here, unlike the automatic door, which opens on 1 alone.
bool SlidingDoorController::IsOpen() const { return clickActionStateChanger->CurrentState() != 0; }

void SlidingDoorController::OnCreate() {
    // The local x at creation is taken as the closed one, and Close returns to it.
    xStartPos = GetEntity().LocalPosition().x;
    clickActionStateChanger->OnClickStateChanged.Add(this, &SlidingDoorController::OnStateChanged);
}

void SlidingDoorController::OnStateChanged(int state, bool playerClicked) {
    if (state != 0) {
        Open(playerClicked);
    } else {
        Close(playerClicked);
    }
}

// Shifts the door sideways and its parent in depth, then frees the zones and the items behind it.
// State changes that no player made are silent. Close undoes these steps one by one, so a step
// added here needs its counterpart there.
void SlidingDoorController::Open(bool playerClicked) {
    TransformExtensions::SetLocalPositionX(GetEntity(), openedXPos);
    TransformExtensions::SetLocalPositionZ(*doorParent, OFFSET_Z_VALUE);
    if (shouldBlockOtherDoors && otherDoorsClickPointerEvents)
        otherDoorsClickPointerEvents->SetBlockPointerEvents(true);
    if (playerClicked) SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorOpen, Position());
    for (const Ref<OverlapInteraction>& zone : closedBlockInteractions) {
        if (zone) zone->SetBlockInteraction(false);
    }
    for (const Ref<ItemsContainer>& container : containersBehindDoors) {
        if (container) container->EnableAllItemsInside();
    }
}

// The parent's z goes back to 0, not to a recorded value, so doorParent is expected to be placed
// at z 0.
void SlidingDoorController::Close(bool playerClicked) {
    TransformExtensions::SetLocalPositionX(GetEntity(), xStartPos);
    TransformExtensions::SetLocalPositionZ(*doorParent, 0);
    if (shouldBlockOtherDoors && otherDoorsClickPointerEvents)
        otherDoorsClickPointerEvents->SetBlockPointerEvents(false);
    if (playerClicked) SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorOpen, Position());
    for (const Ref<OverlapInteraction>& zone : closedBlockInteractions) {
        if (zone) zone->SetBlockInteraction(true);
    }
    for (const Ref<ItemsContainer>& container : containersBehindDoors) {
        if (container) container->DisableAllItemsInside(ItemDisableType::DisableInteractions);
    }
}

/// A hinged cupboard door, with a picture and bounds for each of its two states; what lies behind it rests while it is
/// shut.
class DoorController : public engine::Component {
public:
    static void Describe(engine::Type<DoorController>& type) {
        using Self = DoorController;
        type.Field("openedColliderOffset", &Self::openedColliderOffset);
        type.Field("openedColliderSize", &Self::openedColliderSize);
        type.Field("closedGO", &Self::closedGO).Required();
        type.Field("openedGO", &Self::openedGO).Required();
        type.Field("boundsCollider", &Self::boundsCollider).Required();
        type.Field("clickStateChanger", &Self::clickStateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("closedBlockInteractions", &Self::closedBlockInteractions);
        type.Field("openedBlockClickColliders", &Self::openedBlockClickColliders);
        type.Field("containersBehindDoors", &Self::containersBehindDoors);
        type.Field("fullyDisableItemsAfterClosing", &Self::fullyDisableItemsAfterClosing);
        type.Method("IsClosed", &Self::IsClosed);
    }

    bool IsClosed() const { return isClosed; }
    // Raised by each Apply, the one in OnCreate included, and also when the state has not changed.
    engine::Event<> OnDoorStateChanged;

private:
    void OnCreate() override {
        const engine::BoxCollider& box = boundsCollider->GetBoxCollider();
        // Read before the first Apply, which may overwrite the box with the opened values;
        // afterwards the closed shape could not be recovered from it.
        closedColliderSize = box.Size();
        closedColliderOffset = box.Offset();
        clickStateChanger->OnClickStateChanged.Add(this, [this](int state, bool) { Apply(state != 0); });
        Apply(clickStateChanger->CurrentState() != 0);
    }

    void Apply(bool open) {
        isClosed = !open;
        closedGO->SetActive(!open);
        openedGO->SetActive(open);
        boundsCollider->SetBox(open ? openedColliderSize : closedColliderSize,
                               open ? openedColliderOffset : closedColliderOffset);
        // Listeners already see the new IsClosed, picture and box, but the zones, blockers and
        // containers below have not been updated yet.
        OnDoorStateChanged.Raise();
        for (const Ref<OverlapInteraction>& zone : closedBlockInteractions) {
            if (zone) zone->SetBlockInteraction(!open);
        }
        for (const Ref<engine::Entity>& blocker : openedBlockClickColliders) {
            // These entities are active while the door is shut and off while it is open.
            if (blocker) blocker->SetActive(!open);
        }
        for (const Ref<ItemsContainer>& container : containersBehindDoors) {
            if (!container) continue;
            // Each mode has its own pair of calls, so a container is enabled by the partner of the
            // call that disabled it. The full mode passes DisableObject, the other one
            // DisableInteractions.
            if (fullyDisableItemsAfterClosing) {
                open ? container->EnableItemsInside() : container->DisableItemsInside(ItemDisableType::DisableObject);
            } else {
                open ? container->EnableAllItemsInside()
                     : container->DisableAllItemsInside(ItemDisableType::DisableInteractions);
            }
        }
    }

    engine::Vec2 openedColliderOffset{}, openedColliderSize{1, 1};
    Ref<engine::Entity> closedGO, openedGO;
    Ref<BoundsCollider> boundsCollider;
    Ref<ClickActionStateChanger> clickStateChanger;
    std::vector<Ref<OverlapInteraction>> closedBlockInteractions;
    std::vector<Ref<engine::Entity>> openedBlockClickColliders;
    std::vector<Ref<ItemsContainer>> containersBehindDoors;
    bool fullyDisableItemsAfterClosing = false;
    bool isClosed = true;
    engine::Vec2 closedColliderOffset{}, closedColliderSize{};
};

ENGINE_REGISTER(AutomaticDoorController);
ENGINE_REGISTER(LiftAutomaticDoorController);
ENGINE_REGISTER(ElevatorController);
ENGINE_REGISTER(SlidingDoorController);
ENGINE_REGISTER(DoorController);

}  // namespace rozized
