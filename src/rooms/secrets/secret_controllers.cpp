/*
 * Turns taps, levers, lights and filled swings into the secrets of several rooms: doors and a
 * drawer that open, a card and a note that drop, machines that switch off. Restored state and the
 * player's moves go through the same methods, told apart by a flag: the first shows at once and
 * silently, the second is animated or heard and in places reported as an event. The two drops are
 * remembered in SavedData and the drawer saves its own lock, while the tree, the display and the
 * panel work out their state again at start from the swings and switches.
 */
#include "actions/locks/numbered_puzzle_lock.h"
#include "actions/tap/click_action_state_changer.h"
#include "actions/tap/click_closable_container.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/effects/fade_effect.h"
#include "foundation/effects/rotate_around_self_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/motion/position_recorder.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "platform/render/camera.h"
#include "rooms/devices/light_controller.h"
#include "services/storage/saved_data.h"

namespace rozized {

using engine::Ref;

namespace {

// Sent as a once event, so callers do not check whether they have reported the secret before; the
// tree, for one, calls this with each opening by the player.
void SendSecret(const char* stat) { ZentBeaconWrapper::SendOnceEvent({SubCategories::SECRETS, stat}); }

// The entity switched is the one that carries the pointer events, reached through the handler, and
// it need not be the handler's own.
void SetPointerObjectActive(const ClickHandler& handler, bool active) {
    handler.PointerEvents().GetEntity().SetActive(active);
}

}  // namespace

/// The café's tree: an item on every swing opens the door in its trunk, and the first time the view pans there.
class TreeController : public engine::Component {
public:
    static constexpr const char* CLICK_ANIM_NAME = "00_flutter";
    static constexpr const char* IDLE_CLOSED_ANIM_NAME = "01_idle_closed";
    static constexpr const char* IDLE_OPEN_ANIM_NAME = "01_idle_open";
    static constexpr const char* OPEN_ANIM_NAME = "01_open";
    static constexpr const char* CLOSE_ANIM_NAME = "01_close";
    static constexpr const char* SHAKE_ANIM_NAME = "01_shake";
    static constexpr const char* CAMERA_SCROLL_SAVE_KEY = "rovod_cafe_tree_door_camera_scrolled";

    static void Describe(engine::Type<TreeController>& type) {
        using Self = TreeController;
        type.Field("animControl", &Self::animControl).Wire(engine::Wiring::Children).Required();
        type.Field("clickHandler", &Self::clickHandler).Required();
        type.Field("doorClickHandler", &Self::doorClickHandler).Required();
        type.Field("swingsContainers", &Self::swingsContainers).Required();
        type.Field("overlapInteraction", &Self::overlapInteraction).Required();
        type.Field("treeItemsContainer", &Self::treeItemsContainer).Required();
        type.Field("scrollSpeed", &Self::scrollSpeed);
        type.Field("cameraMoveTarget", &Self::cameraMoveTarget).Required();
        type.Method("IsOpen", &Self::IsOpen);
    }

    // There is no flag for the door: the name of the clip on its track is its state. The door thus
    // counts as open from the start of the opening clip, before ApplyOpenState has run.
    bool IsOpen() { return DoorShows({OPEN_ANIM_NAME, IDLE_OPEN_ANIM_NAME}); }

private:
    // The door has a track of its own, so the flutter on track 0 does not replace the clip name
    // that DoorShows reads.
    static constexpr int DOOR_TRACK = 1;

    void OnCreate() override {
        clickHandler->OnClick.Add(this, &TreeController::OnTreeClicked);
        doorClickHandler->OnClick.Add(this, &TreeController::OnDoorClicked);
        for (const Ref<ItemsContainer>& swing : swingsContainers) {
            swing->OnItemPlacedViaSave.Add(this, &TreeController::OnSwingItemPlaced);
            swing->OnItemRemoved.Add(this, &TreeController::OnSwingItemRemoved);
        }
    }
    void OnStart() override {
        // What the café restored shows at once, also for what came into the hollow after the swings.
        if (!AllSwingsFilled()) return ApplyClosedState(true);
        if (IsOpen()) return ApplyOpenState();
        Open(true);
    }

    bool DoorShows(std::initializer_list<const char*> names) {
        const std::string current = animControl->GetAnimationName(DOOR_TRACK);
        return std::ranges::any_of(names, [&](const char* name) { return current == name; });
    }
    // Several items on one swing count once. An unset entry counts as empty, so the door then
    // stays shut; an empty list counts as filled.
    bool AllSwingsFilled() const {
        return std::ranges::all_of(swingsContainers,
                                   [](const Ref<ItemsContainer>& swing) { return swing && swing->HasItemsInside(); });
    }

    void OnTreeClicked() {
        animControl->SetAnimation(CLICK_ANIM_NAME, 0);
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_TreeLeavesRustling, GetEntity());
    }
    // Taps rattle the door only while it rests shut or already rattles. While it opens or closes
    // they are ignored, so that clip and its completion are not replaced.
    void OnDoorClicked() {
        if (DoorShows({IDLE_CLOSED_ANIM_NAME, SHAKE_ANIM_NAME})) Shake();
    }

    void OnSwingItemPlaced(ItemBase&, bool onSceneStart) {
        if (AllSwingsFilled()) return Open(onSceneStart);
        ApplyClosedState(onSceneStart);
    }

    // If another item still keeps the swing filled, the door stays open. An open door plays its
    // closing clip first, and the hollow's items and zone are shut off only when that completes.
    void OnSwingItemRemoved(ItemBase&) {
        if (AllSwingsFilled()) return;
        if (DoorShows({CLOSE_ANIM_NAME, IDLE_CLOSED_ANIM_NAME})) return Shake();
        animControl->SetAnimation(CLOSE_ANIM_NAME, DOOR_TRACK).SetOnComplete(this, [this] { ApplyClosedState(false); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_TreeDoorClose, GetEntity());
    }

    // Loading and the player's last placement both end in ApplyOpenState, the first at once, the
    // second when the opening clip completes. Only the second sounds, pans the camera and is
    // reported. Further items on filled swings return at the top, so the opening is not replayed.
    void Open(bool fromLoad) {
        if (IsOpen()) return;
        if (fromLoad) {
            // A door that is found open when the café loads shows so at once.
            ApplyOpenState();
            return;
        }
        animControl->SetAnimation(OPEN_ANIM_NAME, DOOR_TRACK).SetOnComplete(this, [this] { ApplyOpenState(); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_TreeDoorOpen, GetEntity());
        // The pan comes before the report because PanCamera does nothing once this same event has
        // been sent; in the other order even the first opening would find it sent.
        PanCamera();
        SendSecret(Stats::UNLOCKED_TREE_DOORS);
    }

    void ApplyOpenState() {
        treeItemsContainer->EnableAllItemsInside();
        animControl->SetAnimation(IDLE_OPEN_ANIM_NAME, DOOR_TRACK).SetLoop();
        doorClickHandler->SetBlockClick(true);
        SetPointerObjectActive(*doorClickHandler, false);
        overlapInteraction->SetBlockInteraction(false);
    }

    /// `atOnce` while the café loads: the door then rests shut without rattling.
    void ApplyClosedState(bool atOnce) {
        treeItemsContainer->DisableAllItemsInside(ItemDisableType::DisableBoth);
        // A door that has just finished closing still shows the closing clip here, so it goes on
        // to the resting clip; one that the player finds at rest rattles instead.
        if (!atOnce && DoorShows({IDLE_CLOSED_ANIM_NAME})) {
            Shake();
        } else {
            ShowClosedIdle();
        }
        overlapInteraction->SetBlockInteraction(true);
    }

    void Shake() {
        animControl->SetAnimation(SHAKE_ANIM_NAME, DOOR_TRACK).SetOnComplete(this, [this] { ShowClosedIdle(); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_WoodenDoorRattle, GetEntity());
    }

    void ShowClosedIdle() {
        // The clip is played without a loop so that it completes, and only then does the door
        // accept taps again. A rattle ends here too.
        animControl->SetAnimation(IDLE_CLOSED_ANIM_NAME, DOOR_TRACK).SetOnComplete(this, [this] {
            doorClickHandler->SetBlockClick(false);
            SetPointerObjectActive(*doorClickHandler, true);
        });
    }

    // Either record is enough to skip the pan: the saved key or the once event. The key is written
    // before the routine starts, so a pan that is cut short is not repeated.
    void PanCamera() {
        if (SavedData::GetInt(CAMERA_SCROLL_SAVE_KEY) == 1 ||
            ZentBeaconWrapper::WasOnceEventSent(Stats::UNLOCKED_TREE_DOORS))
            return;
        SavedData::SetInt(CAMERA_SCROLL_SAVE_KEY, 1);
        Start(Pan());
    }

    // Moves the view at a steady speed until it is within 0.01 of the target or out of bounds.
    // With scrollSpeed 30 and a frame of 0.02 seconds a step is 0.6; at a distance of 0.4 the
    // clamp gives 0.4, so the target is not overshot. Scrolling is blocked throughout, and
    // scrollSpeed must be above 0 for the loop to advance.
    engine::Routine Pan() {
        ScrollController* scroll = ScrollController::Instance();
        if (!scroll) co_return;
        scroll->SetBlockScrolling(true);
        float x = ScrollController::GetCameraXPos();
        const float target = cameraMoveTarget->Position().x;
        while (std::abs(target - x) > 0.01f && !scroll->IsOutOfBounds(x)) {
            const float step = scrollSpeed * engine::Time::Delta();
            x += std::clamp(target - x, -step, step);
            scroll->SetCameraXPos(x);
            co_await engine::NextFrame();
        }
        scroll->SetBlockScrolling(false);
        scroll->UpdateScrollPointerEventData();
    }

    Ref<AnimationsController> animControl;
    Ref<ClickHandler> clickHandler, doorClickHandler;
    std::vector<Ref<ItemsContainer>> swingsContainers;
    Ref<OverlapInteraction> overlapInteraction;
    Ref<ItemsContainer> treeItemsContainer;
    float scrollSpeed = 30;
    Ref<engine::Entity> cameraMoveTarget;
};

/// Tapping the mannequin's wig drops a beard card, once in the whole game.
class MannequinWigController : public engine::Component {
public:
    static constexpr const char* SPAWNED_CARD_FROM_MANNEQUIN = "spawned_card_from_mannequin";

    static void Describe(engine::Type<MannequinWigController>& type) {
        using Self = MannequinWigController;
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("spawnItem", &Self::spawnItem).Required();
        type.Field("startPos", &Self::startPos).Required();
        type.Field("middlePos", &Self::middlePos).Required();
        type.Field("endPos", &Self::endPos).Required();
        type.Field("spawnDelay", &Self::spawnDelay);
        type.Field("reachMiddlePointDuration", &Self::reachMiddlePointDuration);
    }

private:
    void OnCreate() override { clickHandler->OnClick.Add(this, &MannequinWigController::OnClick); }

    // A tap starts a delay, 0.3 seconds by default. Taps during it are refused by pending, later
    // ones by the saved key. The card reaches the middle point 0.5 seconds after it appears, so
    // 0.8 after the tap.
    void OnClick() {
        // The card counts as given once it exists, so that leaving before then does not lose it.
        if (SavedData::GetInt(SPAWNED_CARD_FROM_MANNEQUIN) == 1 || pending.IsRunning()) return;
        sequence.Cancel();
        pending = engine::Tween::Delay(this, spawnDelay, [this] { SpawnCard(); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_CharPutDown, GetEntity());
    }

    void SpawnCard() {
        // Given with the card's record, so that a start finds both or neither.
        SavedData::SetInt(SPAWNED_CARD_FROM_MANNEQUIN, 1, SavedData::WithRecords);
        SendSecret(Stats::MAIN_AREA_FOUND_BEARD_CARD);
        ItemDraggable& card = spawnItem.Instantiate(
            {.parent = &GetEntity(), .position = startPos->Position(), .rotation = engine::Quat(1, 0, 0, 0)});
        // The card takes the sorting order for its landing point from the start, not the one for
        // the point where it appears.
        card.GetOrderController().SetCorrectSortingOrder(engine::Vec2(endPos->Position()));
        // Taps are blocked for the length of the flight. The completion releases them before it
        // looks at the card, so they come back even when the card is gone.
        clickHandler->SetBlockClick(true);
        const Ref<ItemDraggable> ref(&card);
        sequence =
            engine::Tween::Move(card.GetEntity(), middlePos->Position(), reachMiddlePointDuration)
                .SetEase(engine::Ease::OutExpo)
                .OnComplete([this, ref] {
                    clickHandler->SetBlockClick(false);
                    // The tween leaves the card at the middle point, and from there it seeks its
                    // placement towards endPos. The Ref tells whether it still exists by then.
                    if (ref)
                        ref->FindPlacementAtTargetPos(engine::Vec2(ref->Position()), engine::Vec2(endPos->Position()));
                });
    }

    Ref<ClickHandler> clickHandler;
    ItemDraggable::Template spawnItem;
    Ref<engine::Entity> startPos, middlePos, endPos;
    float spawnDelay = 0.3f;
    float reachMiddlePointDuration = 0.5f;
    engine::Tween pending, sequence;
};

/// Tapping the school bell drops a note with a secret code, once in the whole game.
class SchoolBellSecretController : public engine::Component {
public:
    static constexpr const char* SPAWN_SCHOOL_SECRET_CODE = "spawned_school_secret_code";

    static void Describe(engine::Type<SchoolBellSecretController>& type) {
        using Self = SchoolBellSecretController;
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("spawnPrefab", &Self::spawnPrefab).Required();
        type.Field("spawnTargetPos", &Self::spawnTargetPos).Required();
        type.Field("disableOverlapInteractions", &Self::disableOverlapInteractions);
    }

private:
    void OnCreate() override { clickHandler->OnClick.Add(this, &SchoolBellSecretController::OnClick); }

    // Gives the note within a single call, with no delay in which a second tap could come, so the
    // saved key alone is enough to refuse more. It is written last, once the note has been
    // created.
    void OnClick() {
        if (SavedData::GetInt(SPAWN_SCHOOL_SECRET_CODE) != 0) return;
        // The listed zones are blocked just for the call that creates the note and unblocked after
        // it, whatever they were before, so a zone that something else keeps blocked does not
        // belong in this list. Unset entries are skipped.
        for (const Ref<OverlapInteraction>& zone : disableOverlapInteractions) {
            if (zone) zone->SetBlockInteraction(true);
        }
        ItemDraggable::InstantiateItemAtTargetPos(spawnPrefab, engine::Vec2(Position()),
                                                  engine::Vec2(spawnTargetPos->Position()));
        for (const Ref<OverlapInteraction>& zone : disableOverlapInteractions) {
            if (zone) zone->SetBlockInteraction(false);
        }
        SavedData::SetInt(SPAWN_SCHOOL_SECRET_CODE, 1, SavedData::WithRecords);
    }

    Ref<ClickHandler> clickHandler;
    ItemDraggable::Template spawnPrefab;
    Ref<engine::Entity> spawnTargetPos;
    std::vector<Ref<OverlapInteraction>> disableOverlapInteractions;
};

/// The fast-food display: with both its levers down, a secret door behind it slides open.
class FastFoodDisplayController : public engine::Component {
public:
    static void Describe(engine::Type<FastFoodDisplayController>& type) {
        using Self = FastFoodDisplayController;
        type.Field("leftLeverPosRecorder", &Self::leftLeverPosRecorder).Required();
        type.Field("rightLeverPosRecorder", &Self::rightLeverPosRecorder).Required();
        type.Field("secretDoorPosRecorder", &Self::secretDoorPosRecorder).Required();
        type.Field("leftLeverClickStateChanger", &Self::leftLeverClickStateChanger).Required();
        type.Field("rightLeverClickStateChanger", &Self::rightLeverClickStateChanger).Required();
        type.Field("secretDoorInteraction", &Self::secretDoorInteraction).Required();
        type.Field("secretDoorContainer", &Self::secretDoorContainer).Required();
        type.Field("doorClickHandler", &Self::doorClickHandler).Required();
        type.Field("doorShakeEffect", &Self::doorShakeEffect).Required();
        type.Method("IsDoorOpen", &Self::IsDoorOpen);
    }

    bool IsDoorOpen() const { return isDoorOpen; }

private:
    void OnCreate() override {
        doorClickHandler->OnClick.Add(this, [this] { Shake(true); });
        leftLeverClickStateChanger->OnClickStateChanged.Add(WhileEnabled(this),
                                                            &FastFoodDisplayController::OnLeftLever);
        rightLeverClickStateChanger->OnClickStateChanged.Add(WhileEnabled(this),
                                                             &FastFoodDisplayController::OnRightLever);
    }
    void OnStart() override {
        // Begins with a shut door, then feeds in both levers. With both at 1 the first call
        // already opens the door, since OnLever reads both changers, and the second merely places
        // its own lever. With only one at 1 neither call rattles, because the player flag is
        // false.
        started = true;
        secretDoorInteraction->SetBlockInteraction(true);
        secretDoorContainer->DisableAllItemsInside(ItemDisableType::DisableBoth);
        isDoorOpen = false;
        OnLeftLever(leftLeverClickStateChanger->CurrentState(), false);
        OnRightLever(rightLeverClickStateChanger->CurrentState(), false);
    }

    void OnLeftLever(int state, bool playerClicked) { OnLever(*leftLeverPosRecorder, state, playerClicked); }
    void OnRightLever(int state, bool playerClicked) { OnLever(*rightLeverPosRecorder, state, playerClicked); }

    void OnLever(PositionRecorder& lever, int state, bool playerClicked) {
        // A report that comes before OnStart can be dropped, as OnStart reads the state of both
        // levers itself.
        if (!started) return;
        if (!playerClicked) {
            state == 1 ? lever.SetToTarget() : lever.SetToInitial();
        } else if (state == 1) {
            lever.AnimateToTarget();
        } else {
            lever.AnimateToInitial();
        }
        // The door is open exactly while both levers are down; a report that changes neither stays quiet.
        const bool bothDown =
            leftLeverClickStateChanger->CurrentState() == 1 && rightLeverClickStateChanger->CurrentState() == 1;
        // The test uses the changers' own states rather than the argument, so a changer must hold
        // its new state before it reports.
        if (bothDown && !isDoorOpen) return Open(playerClicked);
        if (!bothDown && isDoorOpen) return Close(playerClicked);
        if (!bothDown) Shake(playerClicked);
    }

    // The zone, the items and isDoorOpen change at the start of the slide, not at its end. Only
    // the pointer object waits until the door is fully open; taps before then do nothing, because
    // Shake tests isDoorOpen.
    void Open(bool playerClicked) {
        secretDoorInteraction->SetBlockInteraction(false);
        secretDoorContainer->EnableAllItemsInside();
        isDoorOpen = true;
        if (!playerClicked) {
            secretDoorPosRecorder->SetToTarget();
            SetPointerObjectActive(*doorClickHandler, false);
            return;
        }
        secretDoorPosRecorder->AnimateToTarget([this] { SetPointerObjectActive(*doorClickHandler, false); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorOpen, GetEntity());
        SendSecret(Stats::FOUND_SECURITY_KEY);
    }

    // Shuts off the hollow as the slide starts, while the door can be tapped again only once it is
    // fully shut.
    void Close(bool playerClicked) {
        secretDoorInteraction->SetBlockInteraction(true);
        secretDoorContainer->DisableAllItemsInside(ItemDisableType::DisableBoth);
        isDoorOpen = false;
        if (!playerClicked) {
            secretDoorPosRecorder->SetToInitial();
            SetPointerObjectActive(*doorClickHandler, true);
            return;
        }
        secretDoorPosRecorder->AnimateToInitial([this] { SetPointerObjectActive(*doorClickHandler, true); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_SlidingDoorClose, GetEntity());
    }

    // The rattle answers a tap on the shut door, or a lever moved without both being down. A
    // restored state and an open door stay quiet.
    void Shake(bool playerClicked) {
        if (isDoorOpen || !playerClicked) return;
        doorShakeEffect->PlayShakeEffect();
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_MetalDoorRattle, GetEntity());
    }

    Ref<PositionRecorder> leftLeverPosRecorder, rightLeverPosRecorder, secretDoorPosRecorder;
    Ref<ClickActionStateChanger> leftLeverClickStateChanger, rightLeverClickStateChanger;
    Ref<OverlapInteraction> secretDoorInteraction;
    Ref<ItemsContainer> secretDoorContainer;
    Ref<ClickHandler> doorClickHandler;
    Ref<ShakeEffect> doorShakeEffect;
    bool isDoorOpen = false;
    bool started = false;
};

/// The freezer's electrical panel: its switch turns the freezer's machines off and on.
class ElectricalPanelController : public engine::Component {
public:
    static void Describe(engine::Type<ElectricalPanelController>& type) {
        using Self = ElectricalPanelController;
        type.Field("objectChanger", &Self::objectChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("onObjects", &Self::onObjects);
        type.Field("offObjects", &Self::offObjects);
        type.Field("propellersRotate", &Self::propellersRotate);
        type.Field("shakeEffects", &Self::shakeEffects);
        type.Field("fadeOnEffects", &Self::fadeOnEffects);
        type.Field("fadeOffEffects", &Self::fadeOffEffects);
        type.Method("IsOn", &Self::IsOn);
    }

    bool IsOn() const { return isOn; }

private:
    void OnCreate() override {
        objectChanger->OnClickStateChanged.Add(WhileEnabled(this), &ElectricalPanelController::OnStateChanged);
    }
    // The starting state takes the same path as a turned switch, but with the player flag false,
    // so it is not reported as a secret.
    void OnStart() override { OnStateChanged(objectChanger->CurrentState(), false); }

    // State 1 is power on. onObjects and fadeOnEffects follow the switch, offObjects and
    // fadeOffEffects do the opposite, and propellers and shaking run only with power. Unset
    // entries in the lists are skipped.
    void OnStateChanged(int state, bool playerClicked) {
        isOn = state == 1;
        if (!isOn && playerClicked) SendSecret(Stats::TURNED_OFF_FREEZER_AREA);
        for (const Ref<engine::Entity>& object : onObjects) {
            if (object) object->SetActive(isOn);
        }
        for (const Ref<engine::Entity>& object : offObjects) {
            if (object) object->SetActive(!isOn);
        }
        for (const Ref<RotateAroundSelfEffect>& propeller : propellersRotate) {
            if (propeller) propeller->SetActiveEffectState(isOn);
        }
        for (const Ref<ShakeEffect>& shake : shakeEffects) {
            if (shake) shake->SetShakeActiveState(isOn);
        }
        // A switch the player turns fades at each effect's own pace; a restored one shows its end at once.
        const auto fade = [playerClicked](FadeEffect& effect, bool in) {
            playerClicked ? effect.SetEffectActiveState(in) : effect.SetEffectActiveState(in, 0);
        };
        for (const Ref<FadeEffect>& effect : fadeOnEffects) {
            if (effect) fade(*effect, isOn);
        }
        for (const Ref<FadeEffect>& effect : fadeOffEffects) {
            if (effect) fade(*effect, !isOn);
        }
    }

    Ref<ClickActionStateChanger> objectChanger;
    std::vector<Ref<engine::Entity>> onObjects, offObjects;
    std::vector<Ref<RotateAroundSelfEffect>> propellersRotate;
    std::vector<Ref<ShakeEffect>> shakeEffects;
    std::vector<Ref<FadeEffect>> fadeOnEffects, fadeOffEffects;
    bool isOn = true;
};

ENGINE_REGISTER(TreeController);
ENGINE_REGISTER(MannequinWigController);
ENGINE_REGISTER(SchoolBellSecretController);
ENGINE_REGISTER(FastFoodDisplayController);
ENGINE_REGISTER(ElectricalPanelController);

}  // namespace rozized

namespace rozized {

/// The vanity's drawer: it stays locked until every light of the mirror is on.
class BeautyVanityController : public engine::Component, public ISavableComponent {
public:
    static void Describe(engine::Type<BeautyVanityController>& type) {
        using Self = BeautyVanityController;
        type.Field("buttonStateChangers", &Self::buttonStateChangers).Required();
        type.Field("lights", &Self::lights).Required();
        type.Field("clickHandler", &Self::clickHandler).Required();
        type.Field("drawerContainer", &Self::drawerContainer).Required();
        type.Field("shakeEffect", &Self::shakeEffect);
        type.Method("IsUnlocked", &Self::IsUnlocked);
    }

    bool IsUnlocked() const { return unlockedStateData && unlockedStateData->isUnlocked; }

    // Both this call and OnEnable settle the lock, so either may come first. Data that yields no
    // state falls back to the default one, and a later OnEnable keeps what was loaded here.
    void LoadComponentDataFromJSON(const std::string& json) override {
        unlockedStateData = ReadSavedState<UnlockedStateData>(json);
        if (!unlockedStateData) unlockedStateData = UnlockedStateData{};
        UpdateLock(false);
    }
    std::string GetComponentDataJSON() override {
        return engine::ToJson(unlockedStateData ? *unlockedStateData : UnlockedStateData{});
    }
    ComponentState IsModified() override { return componentState; }

private:
    void OnCreate() override {
        for (const Ref<ClickActionStateChanger>& button : buttonStateChangers) {
            if (button) button->OnClickStateChanged.Add(WhileEnabled(this), &BeautyVanityController::OnLightSwitched);
        }
        clickHandler->OnClick.Add(WhileEnabled(this), &BeautyVanityController::OnDrawerClicked);
    }
    void OnEnable() override {
        if (!unlockedStateData) unlockedStateData = UnlockedStateData{};
        UpdateLock(false);
    }

    // An unset light counts as off and keeps the drawer locked, while an empty list counts as all
    // on.
    bool AllLightsOn() const {
        return std::ranges::all_of(lights,
                                   [](const Ref<LightController>& light) { return light && light->IsLightOn(); });
    }

    // While locked with a light off, the drawer is blocked. When the player's switch completes the
    // lights, it is unlocked with a sound, then given a click. In the remaining cases, such as an
    // earlier unlock or lights found on at loading, it is unlocked silently and gets no click.
    void UpdateLock(bool playerClicked) {
        if (!unlockedStateData) return;
        if (!unlockedStateData->isUnlocked) {
            if (!AllLightsOn()) return drawerContainer->SetBlockInteraction(true);
            if (playerClicked && !drawerContainer->IsOpen()) {
                Unlock(true);
                drawerContainer->HandleClick();
                return;
            }
        }
        Unlock(false);
    }

    // Also runs for a drawer restored as unlocked, so the component then reports itself modified
    // too; nothing here sets that back. Repeating it sets the same values and sends the same once
    // event.
    void Unlock(bool playerClicked) {
        componentState = ComponentState::Modified;
        drawerContainer->SetBlockInteraction(false);
        unlockedStateData->isUnlocked = true;
        SendSecret(Stats::MAIN_AREA_UNLOCKED_MIRROR_DRAWER);
        if (playerClicked) SoundManager::PlaySoundSpatial(AudioClipName::SFX_LockOpen, drawerContainer->GetEntity());
    }

    // Once the drawer is unlocked or open, switches have no further effect here, so lights turned
    // off later do not lock it again. AllLightsOn asks the lights themselves, so they must have
    // switched before their button reports.
    void OnLightSwitched(int state, bool playerClicked) {
        if (!playerClicked || drawerContainer->IsOpen() || IsUnlocked()) return;
        UpdateLock(true);
        if (state == 0)
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_BeautyMirrorLight, drawerContainer->GetEntity());
    }

    void OnDrawerClicked() {
        // UpdateLock keeps the block on while the drawer is locked, so a tap shakes it then.
        // shakeEffect is not a required field, hence the test.
        if (drawerContainer->BlockInteraction() && shakeEffect) shakeEffect->PlayShakeEffect();
    }

    std::optional<UnlockedStateData> unlockedStateData;
    std::vector<Ref<ClickActionStateChanger>> buttonStateChangers;
    std::vector<Ref<LightController>> lights;
    Ref<ClickHandler> clickHandler;
    Ref<ClickClosableContainerBase> drawerContainer;
    Ref<ShakeEffect> shakeEffect;
    ComponentState componentState = ComponentState::Unmodified;
};

ENGINE_REGISTER(BeautyVanityController);

}  // namespace rozized
