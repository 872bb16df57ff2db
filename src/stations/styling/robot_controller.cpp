/*
 * Runs the robot as a state machine paced by the clips on track 0: SetRobotState chooses skin,
 * screen and idle loop, and the clips' events and ends lead to the next step. OnHandItemChanged
 * turns a card into learning, and other items into a nod or a puzzled look. StartApplyingHairstyle
 * leads through PlayWorkingAnimation and FinishWorking to TryApplyHairstyle. The paths share
 * isAnimationPlaying: while it is set, the idle loop does not start and CanInteractWith of the
 * hands refuses items, so it has to be cleared before the state that follows is entered.
 */
#include "stations/styling/robot_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/body/avatar_particles_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/color_palette.h"
#include "dressup/catalogue/item_base_so.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/removed_categories_data.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"
#include "items/saving/savable_items_manager.h"
#include "platform/render/sorting_group.h"
#include "platform/skeleton/puppet.h"
#include "stations/styling/placement_robot_hand.h"
#include "stations/styling/robot_item_actions.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DidiZazodeRobotController);

namespace {

// The throwing clips count as well, since the hands need the same order in them. Comparing a
// string_view compares text, so a copied name matches too.
bool IsThinkingWrongItem(std::string_view clip) {
    using Self = DidiZazodeRobotController;
    return clip == Self::THINKING_WRONG_ITEM_LEFT || clip == Self::THINKING_WRONG_ITEM_RIGHT ||
           clip == Self::WRONG_CARD_THROW_LEFT || clip == Self::WRONG_CARD_THROW_RIGHT;
}

}  // namespace

void DidiZazodeRobotController::Describe(Type<DidiZazodeRobotController>& type) {
    using Self = DidiZazodeRobotController;
    type.Field("chairPlacement", &Self::chairPlacement).Required();
    type.Field("skeletonAnimation", &Self::skeletonAnimation).Wire(Wiring::Children).Required();
    type.Field("rudoRobotType", &Self::rudoRobotType);
    type.Field("rudoRobotDisplayController", &Self::rudoRobotDisplayController).Wire(Wiring::Children).Required();
    type.Field("leftHand", &Self::leftHand).Required();
    type.Field("rightHand", &Self::rightHand).Required();
    type.Field("cardPlacement", &Self::cardPlacement).Required();
    type.Field("leftHandSortingGroup", &Self::leftHandSortingGroup);
    type.Field("rightHandSortingGroup", &Self::rightHandSortingGroup);
    type.Method("CurrentRudoRobotState", &Self::CurrentRudoRobotState);
    type.Method("IsInputLocked", &Self::IsInputLocked);
}

// Goes into the names of analytics events: a Barber yields
// "placed_character_to_beard_robot_chair", any other type "placed_character_to_hair_robot_chair".
std::string DidiZazodeRobotController::TypeSuffix() const {
    return rudoRobotType == RudoRobotType::Barber ? "beard_robot" : "hair_robot";
}

// Life

void DidiZazodeRobotController::OnCreate() {
    // The display is set up first, since the handlers added below reach it through SetRobotState
    // and UpdateScreenColors.
    rudoRobotDisplayController->Initialize();
    chairPlacement->Container()->OnItemPlaced.Add(this, &Self::OnAvatarPlaced);
    chairPlacement->Container()->OnItemRemoved.Add(this, &Self::OnAvatarRemoved);
    leftHand->OnItemChanged.Add(this, &Self::OnHandItemChanged);
    rightHand->OnItemChanged.Add(this, &Self::OnHandItemChanged);
}

void DidiZazodeRobotController::OnStart() {
    SetFullSkin();
    SetRobotState(RudoRobotState::Idle);
    // Only the robot puts cards into its slot.
    cardPlacement->SetBlockInteraction(true);
}

void DidiZazodeRobotController::OnDestroy() {
    if (chairPlacement && chairPlacement->Container()) {
        chairPlacement->Container()->OnItemPlaced.Remove(this, &Self::OnAvatarPlaced);
        chairPlacement->Container()->OnItemRemoved.Remove(this, &Self::OnAvatarRemoved);
    }
    if (sittingAvatar) OutfitOf(*sittingAvatar).OnItemChanged.Remove(this, &Self::UpdateScreenColors);
    if (sittingAvatar) OutfitOf(*sittingAvatar).OnItemColorChanged.Remove(this, &Self::UpdateScreenColors);
    // A card that is still in the slot drops below the robot rather than going with it.
    if (!cardPlacement || !cardPlacement->Container() || !cardPlacement->Container()->HasItemsInside()) return;
    auto* card = dynamic_cast<ItemDraggable*>(cardPlacement->Container()->GetItems().front().Get());
    if (!card) return LogError("Item Draggable is null", this);
    // The card looks for a place from where it is towards a point 3 units below the robot: with
    // the robot at y = 2, the target is y = -1.
    card->FindPlacementAtTargetPos(card->Position(), Vec2(Position()) + Vec2(0, CARD_PLACEMENT_Y_OFFSET));
}

// Skins

void DidiZazodeRobotController::ApplySkin(Skin skin) {
    Figure& figure = Body().GetFigure();
    figure.SetSkin(std::move(skin));
    // The reset drops the pose that belonged to the old skin; advancing by zero lets the clips
    // pose the body again without moving on in time.
    figure.ResetToSetupPose();
    Body().Advance(0);
}

// Merges body and face into one skin, where RemoveFaceSkin uses the body alone. A part that the
// rig lacks is left out and the other still applies.
void DidiZazodeRobotController::SetFullSkin() {
    const bool barber = rudoRobotType == RudoRobotType::Barber;
    Skin combined("combinedSkin");
    for (const char* name :
         {barber ? "robot_barber" : "robot_rudo", barber ? "robot_barber_face" : "robot_rudo_face"}) {
        if (const Skin* part = Body().GetRig().FindSkin(name)) combined.Merge(*part);
    }
    ApplySkin(std::move(combined));
}

void DidiZazodeRobotController::RemoveFaceSkin() {
    const Skin* body = Body().GetRig().FindSkin(rudoRobotType == RudoRobotType::Barber ? "robot_barber" : "robot_rudo");
    if (!body) return;
    Skin bodyOnly("bodyOnly");
    bodyOnly.Merge(*body);
    ApplySkin(std::move(bodyOnly));
}

// Hands' draw order

void DidiZazodeRobotController::SetHandOrders(int left, int right) {
    if (leftHandSortingGroup) leftHandSortingGroup->SetSortingOrder(left);
    if (rightHandSortingGroup) rightHandSortingGroup->SetSortingOrder(right);
}

// Decides which hand's item is drawn in front. For a wrong item in the right hand, the left gets
// 30 and the right 61. Idle thinking gives 61 to the left whatever hand is passed, and other clips
// give both hands 50.
void DidiZazodeRobotController::SetHandSortingOrder(std::string_view animationName, RudoRobotHandType hand) {
    constexpr int main = THINKING_ANIMATION_ITEM_SORTING_ORDER_MAIN, off = THINKING_ANIMATION_ITEM_SORTING_ORDER_OFF;
    if (IsThinkingWrongItem(animationName)) {
        return hand == RudoRobotHandType::LeftHand ? SetHandOrders(main, off) : SetHandOrders(off, main);
    }
    if (animationName == IDLE_THINKING) return SetHandOrders(main, off);
    SetHandOrders(IDLE_ANIMATION_ITEM_SORTING_ORDER, IDLE_ANIMATION_ITEM_SORTING_ORDER);
}

// Playing

void DidiZazodeRobotController::Play(std::string_view clip, bool loop, Listener onEvent,
                                     std::function<void()> onComplete) {
    mainPlayback = Body().Tracks().Set(0, clip, loop);
    if (onEvent) mainPlayback->OnEvent.Add(this, std::move(onEvent));
    if (onComplete) {
        mainPlayback->OnComplete.Add(this, [this, done = std::move(onComplete)](Playback& finished) {
            // Taken off first, so that done runs once for this playback even when it starts the
            // next clip itself.
            finished.OnComplete.RemoveAll(this);
            done();
        });
    }
}

// States

void DidiZazodeRobotController::SetRobotState(RudoRobotState newState) {
    // A tired sequence has to end first: its timer would otherwise call EndTiredAnimation later,
    // in the middle of the new state.
    if (isTired) CancelTiredAnimation();
    if (currentRudoRobotState == RudoRobotState::Interfacing) SetFullSkin();
    // Stored before the switch because a branch may call SetRobotState again, and the inner call
    // has to win. Working without an avatar, for instance, goes on to Idle inside
    // PlayWorkingAnimation, and Idle is what remains afterwards.
    currentRudoRobotState = newState;
    SetHandSortingOrder(IDLE_ANIMATION, RudoRobotHandType::LeftHand);
    switch (newState) {
        case RudoRobotState::Idle:
            rudoRobotDisplayController->DisableScreen();
            PlayIdleAnimations();
            break;
        case RudoRobotState::Interfacing:
            // During a reaction this does nothing, so the clip plays on while the screen is
            // already being enabled; FinishReaction then enters the state again and starts the
            // loop.
            PlayIdleAnimations();
            RemoveFaceSkin();
            EnableInterface();
            break;
        case RudoRobotState::Working:
            rudoRobotDisplayController->DisableScreen();
            PlayWorkingAnimation();
            break;
        case RudoRobotState::Learning:
        case RudoRobotState::None: break;
    }
}

void DidiZazodeRobotController::EnableInterface() {
    rudoRobotDisplayController->EnableScreen(sittingAvatar.Get());
    UpdateScreenColors();
}

// Follows changes of the hands, the chair, the outfit and its colours. With the screen on, a held
// spray's palette takes precedence over the avatar's own colours. With it off, the state falls
// back to Idle, but a busy robot keeps its clip, because PlayIdleAnimations returns while
// isAnimationPlaying is set.
void DidiZazodeRobotController::UpdateScreenColors() {
    if (!rudoRobotDisplayController->ScreenEnabled()) {
        // Only ever from another state into Idle, so that this cannot go round.
        if (currentRudoRobotState != RudoRobotState::Idle) SetRobotState(RudoRobotState::Idle);
        return;
    }
    if (PalettePtr spray = GetCurrentHairsprayColorPalette())
        return rudoRobotDisplayController->SetHairsprayColors(spray);
    rudoRobotDisplayController->UpdateColors(sittingAvatar.Get());
}

// Idle

void DidiZazodeRobotController::PlayIdleAnimations() {
    // A busy robot keeps its clip and its chair as they are. Otherwise the chair is opened here,
    // which is how learning releases it. The schedule starts only if none is running, so that
    // entering a state repeatedly neither doubles nor delays the variations.
    if (isAnimationPlaying) return;
    SetChairBlocked(false);
    Play(IDLE_ANIMATION, true);
    if (!idleSchedule.IsRunning()) idleSchedule = Start(IdleSchedule());
}

// The first wait and the later period are drawn separately, and the period only once. With 6 and
// then 12 seconds drawn, variations are due at 6, 18 and 30 seconds. The loop also runs in other
// states, where PlayIdleVariation returns at once.
Routine DidiZazodeRobotController::IdleSchedule() {
    co_await Seconds(static_cast<float>(Random::Range(IDLE_ANIM_CHANGE_TIME_MIN, IDLE_ANIM_CHANGE_TIME_MAX)));
    const auto period = static_cast<float>(Random::Range(IDLE_ANIM_CHANGE_REPEAT_MIN, IDLE_ANIM_CHANGE_REPEAT_MAX));
    while (true) {
        PlayIdleVariation();
        co_await Seconds(period);
    }
}

void DidiZazodeRobotController::PlayIdleVariation() {
    if (isAnimationPlaying || isTired || currentRudoRobotState != RudoRobotState::Idle) return;
    const auto draw = [] {
        const float v = Random::Value();
        // With a split of 0.33, a value of 0.2 gives the tired clip, 0.5 gives thinking and 0.7
        // the wave.
        if (v <= RANDOM_IDLE_ANIMATION_CHANCE_SPLIT) return IDLE_TIRED_START;
        return v <= 2 * RANDOM_IDLE_ANIMATION_CHANCE_SPLIT ? IDLE_THINKING : IDLE_WAVE;
    };
    std::string name = draw();
    // A clip that came twice in a row is drawn once more, not ruled out: the chance of a third
    // falls from about one in three to about one in nine.
    if (lastPlayedAnimations[0] == name && lastPlayedAnimations[1] == name) name = draw();
    lastPlayedAnimations = {name, lastPlayedAnimations[0]};
    if (name == IDLE_TIRED_START) return PlayTiredAnimationSequence();

    SetHandSortingOrder(name, RudoRobotHandType::LeftHand);
    mainPlayback = Body().Tracks().Add(0, name, false);
    if (name == IDLE_THINKING) {
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotIdleThinking, Position());
        mainPlayback->OnEvent.Add(this, [this](Playback& playback, const ClipEvent& event) {
            if (event.name == "hand_change") SetHandSortingOrder(IDLE_ANIMATION, RudoRobotHandType::LeftHand);
            playback.OnEvent.RemoveAll(this);
        });
    } else {
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotIdleWave, Position());
    }
    mainPlayback->OnComplete.Add(this, [this](Playback& finished) {
        finished.OnComplete.RemoveAll(this);
        SetRobotState(RudoRobotState::Idle);
    });
}

void DidiZazodeRobotController::PlayTiredAnimationSequence() {
    if (isAnimationPlaying) return;
    isTired = true;
    // No variation is due while the robot is tired. PlayIdleAnimations starts a new schedule, with
    // a new first wait, on the way back to Idle.
    Stop(idleSchedule);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotIdleTiredStart, Position());
    Play(IDLE_TIRED_START, false, {}, [this] {
        // The sequence may have been cancelled before the start clip ended, and then neither the
        // loop nor its timer may begin.
        if (!isTired) return;
        Play(IDLE_TIRED_LOOP, true);
        // A coroutine keeps copies of its parameters but not of its lambda's captures, and this
        // lambda object is gone once the statement ends. The robot therefore comes in as an
        // argument.
        tiredEnd = Start([](DidiZazodeRobotController* self) -> Routine {
            co_await Seconds(static_cast<float>(Random::Range(TIRED_ANIMATION_LENGTH_MIN, TIRED_ANIMATION_LENGTH_MAX)));
            self->EndTiredAnimation();
        }(this));
    });
}

void DidiZazodeRobotController::EndTiredAnimation() {
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotIdleTiredEnd, Position());
    Play(IDLE_TIRED_END, false, {}, [this] {
        // Cleared before SetRobotState, which would otherwise cancel the finished sequence and
        // fade track 0 out.
        isTired = false;
        SetRobotState(RudoRobotState::Idle);
    });
}

void DidiZazodeRobotController::CancelTiredAnimation() {
    isTired = false;
    Body().Tracks().SetEmpty(0, CANCEL_TIRED_ANIMATION_MIX_TIME);
    Stop(tiredEnd);
}

void DidiZazodeRobotController::CancelTiredIfNeeded() {
    if (isTired) CancelTiredAnimation();
}

// The chair

void DidiZazodeRobotController::SetChairBlocked(bool blocked) { chairPlacement->SetBlockInteraction(blocked); }

void DidiZazodeRobotController::OnAvatarPlaced(ItemBase& item) {
    if (!item.IsAvatar()) return;
    CancelTiredIfNeeded();
    ZentBeaconWrapper::SendIntervalEvent(
        {SubCategories::INTERACTIONS, "placed_character_to_" + TypeSuffix() + "_chair"});
    // Has to be known before the state changes, since Interfacing hands the avatar to the screen.
    // If both lookups fail it stays null, and no outfit is listened to.
    sittingAvatar = dynamic_cast<SavableAvatar*>(item.GetSavableItem());
    if (!sittingAvatar) sittingAvatar = item.GetComponent<SavableAvatar>();
    if (currentRudoRobotState == RudoRobotState::Interfacing) {
        rudoRobotDisplayController->UpdateColors(sittingAvatar.Get());
        UpdateScreenColors();
    } else {
        SetRobotState(RudoRobotState::Interfacing);
    }
    if (sittingAvatar) {
        OutfitOf(*sittingAvatar).OnItemChanged.Add(this, &Self::UpdateScreenColors);
        OutfitOf(*sittingAvatar).OnItemColorChanged.Add(this, &Self::UpdateScreenColors);
    }
}

void DidiZazodeRobotController::OnAvatarRemoved(ItemBase& item) {
    if (!item.IsAvatar()) return;
    CancelTiredIfNeeded();
    if (sittingAvatar) {
        OutfitOf(*sittingAvatar).OnItemChanged.Remove(this, &Self::UpdateScreenColors);
        OutfitOf(*sittingAvatar).OnItemColorChanged.Remove(this, &Self::UpdateScreenColors);
    }
    sittingAvatar = nullptr;
    SetRobotState(RudoRobotState::Idle);
    UpdateScreenColors();
}

// Hands

ActionDidiZazodeRobotItemProvide* DidiZazodeRobotController::ProviderIn(const ItemBase* item) const {
    return item ? item->GetActionOfType<ActionDidiZazodeRobotItemProvide>() : nullptr;
}

// A spray without a palette is passed over, so the right hand's may still supply the colours when
// the left one's has none.
PalettePtr DidiZazodeRobotController::GetCurrentHairsprayColorPalette() const {
    for (const ItemBase* item : {leftHandItem.Get(), rightHandItem.Get()}) {
        const ActionDidiZazodeRobotItemProvide* provider = ProviderIn(item);
        if (!provider || !provider->IsSpray()) continue;
        if (PalettePtr palette = KeepPalette(provider->GetSprayColorPalette())) return palette;
    }
    return nullptr;
}

void DidiZazodeRobotController::OnHandItemChanged(RudoRobotHandType hand, ItemBase* item) {
    CancelTiredIfNeeded();
    const auto* saving = SavableItemsManager::Instance().Get();
    const bool restoring = saving && !saving->IsLoadFinished();
    if (item && isAnimationPlaying && !restoring) {
        // Taken while the robot was free, it arrives only now that it is busy, and a busy robot takes nothing: the
        // hand lets it fall again, so that the work or the learning under way is not cut short. What the location
        // puts back in both hands as it opens stays there, though the first may have set the robot nodding.
        return HandOf(hand).RemoveCurrentItem(0);
    }
    // Recorded before the handlers run, because the colours, the learning and the work all read
    // the hands from here. With a null item the hand is now empty, and only the screen has to
    // follow.
    ItemOf(hand) = item;
    if (item) {
        HandOf(hand).HandPlacement().UpdateHandPlacement(*item);
        if (const auto* card = item->GetActionOfType<ActionRudoRobotCardProvide>()) {
            HandleCardProvide(hand, *item, *card);
        } else if (const auto* provider = item->GetActionOfType<ActionDidiZazodeRobotItemProvide>()) {
            HandleItemProvider(hand, *provider);
        } else {
            HandleInvalidItemInHand(hand);
        }
    }
    UpdateScreenColors();
}

void DidiZazodeRobotController::HandleCardProvide(RudoRobotHandType hand, ItemBase& item,
                                                  const ActionRudoRobotCardProvide& card) {
    currentHand = hand;
    // Cards of either type are disabled for the reaction; OnLearningEvent enables a matching one
    // just for its move into the slot.
    item.SetDisableState(ItemDisableType::DisableBoth);
    if (card.RobotType() != rudoRobotType) return HandleIncorrectCardInHand(hand);
    SetRobotState(RudoRobotState::Learning);
    ZentBeaconWrapper::SendOnceEvent(
        {SubCategories::SECRETS, "gave_" + card.HairstyleName() + "_card_to_" + TypeSuffix()});
    PlayLearningAnimation(hand);
}

void DidiZazodeRobotController::PlayLearningAnimation(RudoRobotHandType hand) {
    isAnimationPlaying = true;
    SetChairBlocked(true);
    rudoRobotDisplayController->DisableScreen();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotLearning, Position());
    Play(hand == RudoRobotHandType::LeftHand ? LEARNING_ANIMATION_LEFT : LEARNING_ANIMATION_RIGHT, false,
         [this](Playback&, const ClipEvent& event) { OnLearningEvent(event.name); });
}

// The clip has to raise card_insert before face_off. The first moves the card from the hand into
// the slot; the second reads the hairstyle from the card in the slot, unlocks it and destroys the
// card. With an empty slot nothing is unlocked, but the robot still goes on to Interfacing.
void DidiZazodeRobotController::OnLearningEvent(const std::string& eventName) {
    if (eventName == "card_insert") {
        ItemBase* card = ItemOf(currentHand).Get();
        if (!card) return;
        card->EnableItem();
        card->StartInteractionFromOutside(*cardPlacement);
        card->SetDisableState(ItemDisableType::DisableBoth);
        ItemOf(currentHand) = nullptr;
        return;
    }
    if (eventName != "face_off") return;
    // Cleared before the clip has ended, so that entering Interfacing can start the idle loop,
    // which replaces the rest of the learning clip.
    isAnimationPlaying = false;
    ItemsContainer& slot = *cardPlacement->Container();
    ItemBase* card = slot.HasItemsInside() ? slot.GetItems().front().Get() : nullptr;
    if (const auto* provider = card ? card->GetActionOfType<ActionRudoRobotCardProvide>() : nullptr) {
        rudoRobotDisplayController->UnlockHairstyle(provider->HairstyleName());
        rudoRobotDisplayController->ScrollToHairstyle(provider->HairstyleName());
    } else {
        LogError("Not a card in card placement spot", this);
    }
    if (card) card->DestroyItem();
    SetRobotState(RudoRobotState::Interfacing);
}

void DidiZazodeRobotController::HandleItemProvider(RudoRobotHandType hand,
                                                   const ActionDidiZazodeRobotItemProvide& provider) {
    if (provider.IsSpray()) {
        const RudoRobotHandType other =
            hand == RudoRobotHandType::LeftHand ? RudoRobotHandType::RightHand : RudoRobotHandType::LeftHand;
        // The robot keeps one spray at a time: if the left hand holds one and another arrives in
        // the right, the left lets go of its own. Other acceptable items do not push each other
        // out.
        if (const auto* held = ProviderIn(ItemOf(other).Get()); held && held->IsSpray())
            HandOf(other).RemoveCurrentItem(0);
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, "gave_hair_color_spray_to_" + TypeSuffix()});
        return HandleAcceptableItem(hand);
    }
    if (provider.IsAcceptableItem()) return HandleAcceptableItem(hand);
    HandleInvalidItemInHand(hand);
}

// Enters the present state again rather than Idle, so that an open screen stays open after a nod.
// The flag goes first, or PlayIdleAnimations would return without starting the loop.
void DidiZazodeRobotController::FinishReaction() {
    isAnimationPlaying = false;
    SetRobotState(currentRudoRobotState);
}

void DidiZazodeRobotController::HandleAcceptableItem(RudoRobotHandType hand) {
    isAnimationPlaying = true;
    currentHand = hand;
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotItemCorrectNod, Position());
    Play(ITEM_CORRECT_ANIMATION, false, {}, [this] { FinishReaction(); });
}

void DidiZazodeRobotController::PlayThinking(std::string_view clip, RudoRobotHandType hand, bool throws,
                                             std::function<void()> onComplete) {
    isAnimationPlaying = true;
    // The left hand comes to the front at once; for the right hand the order waits for the clip's
    // hand_change_right event.
    if (hand == RudoRobotHandType::LeftHand) SetHandSortingOrder(clip, RudoRobotHandType::LeftHand);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotThinkingWrongItem, Position());
    // The listener outlives this call and clip is only a view, so the listener gets its own copy.
    const std::string name(clip);
    Play(
        clip, false,
        [this, name, throws](Playback& playback, const ClipEvent& event) {
            if (event.name == "hand_change") {
                SetHandSortingOrder(IDLE_ANIMATION, RudoRobotHandType::LeftHand);
                // No later event of this clip is heard, so an item_drop has to come before
                // hand_change.
                playback.OnEvent.RemoveAll(this);
            } else if (event.name == "hand_change_right") {
                SetHandSortingOrder(name, RudoRobotHandType::RightHand);
            } else if (throws && event.name == "item_drop") {
                SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotThinkingWrongItemthrow, Position());
                const bool left = name == WRONG_CARD_THROW_LEFT;
                const RudoRobotHandType from = left ? RudoRobotHandType::LeftHand : RudoRobotHandType::RightHand;
                HandOf(from).RemoveCurrentItem(left ? WRONG_ITEM_THROW_X_OFFSET : -WRONG_ITEM_THROW_X_OFFSET);
                ItemOf(from) = nullptr;
            }
        },
        std::move(onComplete));
}

void DidiZazodeRobotController::HandleInvalidItemInHand(RudoRobotHandType hand) {
    PlayThinking(hand == RudoRobotHandType::RightHand ? THINKING_WRONG_ITEM_RIGHT : THINKING_WRONG_ITEM_LEFT, hand,
                 false, [this] { FinishReaction(); });
}

void DidiZazodeRobotController::HandleIncorrectCardInHand(RudoRobotHandType hand) {
    PlayThinking(hand == RudoRobotHandType::RightHand ? WRONG_CARD_THROW_RIGHT : WRONG_CARD_THROW_LEFT, hand, true,
                 [this] { FinishReaction(); });
}

void DidiZazodeRobotController::PlayRefusalAnimation() {
    // A refusal ends in Idle even if the screen was on, unlike FinishReaction, which keeps the
    // present state.
    PlayThinking(REFUSAL_ANIMATION, RudoRobotHandType::LeftHand, false, [this] {
        isAnimationPlaying = false;
        SetRobotState(RudoRobotState::Idle);
    });
    SetHandSortingOrder(REFUSAL_ANIMATION, RudoRobotHandType::LeftHand);
}

// Buttons

void DidiZazodeRobotController::HandleButtonClick(bool directionLeft) {
    // In Interfacing the click clip plays on track 1, so that the loop on track 0 goes on beneath
    // it. In other states the click only asks for the screen and moves to no other entry, and a
    // busy robot ignores it.
    if (currentRudoRobotState == RudoRobotState::Interfacing) {
        Body().Tracks().Set(1, directionLeft ? CLICK_LEFT_ANIMATION : CLICK_RIGHT_ANIMATION, false);
        return directionLeft ? rudoRobotDisplayController->PreviousEntry() : rudoRobotDisplayController->NextEntry();
    }
    if (!isAnimationPlaying) SetRobotState(RudoRobotState::Interfacing);
}

// Work

void DidiZazodeRobotController::StartApplyingHairstyle(HairstyleItems items) {
    // A second call in the Working state is dropped and the first items stay. They are stored
    // before the state changes, because Working starts the clip whose end applies them.
    if (currentRudoRobotState == RudoRobotState::Working) return;
    itemsToApplyDuringWork = std::move(items);
    SetRobotState(RudoRobotState::Working);
}

void DidiZazodeRobotController::PlayWorkingAnimation() {
    if (!sittingAvatar) return SetRobotState(RudoRobotState::Idle);
    SetChairBlocked(true);
    if (auto* avatarItem = sittingAvatar->GetComponent<ItemBase>())
        avatarItem->SetDisableState(ItemDisableType::DisableBoth);
    isAnimationPlaying = true;
    SetFullSkin();
    rudoRobotDisplayController->DisableScreen();

    ActionDidiZazodeRobotItemProvide* left = ProviderIn(leftHandItem.Get());
    ActionDidiZazodeRobotItemProvide* right = ProviderIn(rightHandItem.Get());
    for (ActionDidiZazodeRobotItemProvide* provider : {left, right}) {
        if (provider) provider->PlayDragAnimation();
    }
    const bool sprayLeft = left && left->IsSpray();
    const bool sprayRight = right && right->IsSpray();

    const bool barber = rudoRobotType == RudoRobotType::Barber;
    // The left spray wins if both hands hold one. Without a spray, or with one that has no
    // palette, the particles are white.
    ColorPalette* spray = sprayLeft    ? left->GetSprayColorPalette()
                          : sprayRight ? right->GetSprayColorPalette()
                                       : nullptr;
    AvatarParticlesController& particles = sittingAvatar->GetParticlesController();
    particles.PlayParticle(barber ? AvatarParticles::RudoRobotBeard : AvatarParticles::RudoRobotHairstyle,
                           spray ? spray->BaseColorData().MainColor : Color::White());
    const CategoryPalettes hair = rudoRobotDisplayController->GetAvatarHairItemPalettes(*sittingAvatar);
    // Only the first entry colours the hair particles; with an empty list or a null palette they
    // are not played.
    if (!hair.empty() && hair.front().second) {
        particles.PlayParticle(barber ? AvatarParticles::RudoRobotBeardHair : AvatarParticles::RudoRobotHairstyleHair,
                               hair.front().second->BaseColorData().MainColor);
    }
    SoundManager::PlaySoundSpatial(
        sprayLeft || sprayRight ? AudioClipName::SFX_RobotWorkingSpray : AudioClipName::SFX_RobotWorking, Position());
    Play(sprayLeft    ? WORKING_SPRAY_LEFT
         : sprayRight ? WORKING_SPRAY_RIGHT
                      : WORKING_ANIMATION,
         false, {}, [this] { FinishWorking(); });
}

// Looks up the avatar and the hands afresh, as either may have changed since PlayWorkingAnimation.
// The lock lasts until the done clip ends: outfit events raised while the hairstyle is put on may
// set Idle through UpdateScreenColors, and without the lock that would start the idle loop and
// open the chair too early.
void DidiZazodeRobotController::FinishWorking() {
    const bool barber = rudoRobotType == RudoRobotType::Barber;
    if (sittingAvatar) {
        AvatarParticlesController& particles = sittingAvatar->GetParticlesController();
        particles.StopParticle(barber ? AvatarParticles::RudoRobotBeard : AvatarParticles::RudoRobotHairstyle);
        particles.StopParticle(barber ? AvatarParticles::RudoRobotBeardHair : AvatarParticles::RudoRobotHairstyleHair);
    }
    for (ActionDidiZazodeRobotItemProvide* provider :
         {ProviderIn(leftHandItem.Get()), ProviderIn(rightHandItem.Get())}) {
        if (provider) provider->StopDragAnimation();
    }
    if (itemsToApplyDuringWork && sittingAvatar) {
        TryApplyHairstyle(*itemsToApplyDuringWork);
        itemsToApplyDuringWork.reset();
    }
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RobotWorkDone, Position());
    Play(WORK_DONE_ANIMATION, false, {}, [this] {
        isAnimationPlaying = false;
        SetChairBlocked(false);
        if (sittingAvatar) {
            if (auto* avatarItem = sittingAvatar->GetComponent<ItemBase>()) avatarItem->EnableItem();
        }
        SetRobotState(RudoRobotState::Idle);
    });
}

// Clears all categories that the display lists, not only those in items: if it lists two and items
// fill one, the other is left empty. The saved data is deleted before the new items go on, since a
// deletion by category afterwards would take their entries too. A null item is logged and the rest
// still applied.
void DidiZazodeRobotController::TryApplyHairstyle(const HairstyleItems& items) {
    if (!sittingAvatar) return;
    AttachmentsHandler& outfit = OutfitOf(*sittingAvatar);
    const std::string avatarID = sittingAvatar->InstanceID();
    const std::vector<Category>& categories = rudoRobotDisplayController->GetHairstyleCategories();
    for (Category category : categories) outfit.RemoveCurrentItem(category);
    AttachmentHandlerDataManager::DeleteAvatarItemDataByCategory(categories, avatarID);
    outfit.RefreshSkeleton();
    for (const auto& [item, palette] : items) {
        if (!item) {
            LogError("Passed in null item.", this);
            continue;
        }
        outfit.SetItem(item.Get(), {.randomColor = false,
                                    .record = nullptr,
                                    .removeTopSleeves = false,
                                    .trySetMissingItem = true,
                                    .cloneItemBase = true});
        if (palette) {
            outfit.SetItemColor(item->GetCategory(), *palette, avatarID, 0);
        } else {
            AvatarStylingDataManager::SaveAddedDressUpItem(avatarID, *item, false);
        }
        RemovedCategoriesData::OnCategoryItemAdded(item->GetCategory(), avatarID);
    }
}

}  // namespace rozized
