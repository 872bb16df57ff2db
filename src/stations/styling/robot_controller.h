/*
 * Declares the component that ties a robot's chair, hands, card slot, screen and body together.
 * Callers steer it through SetRobotState, HandleButtonClick, StartApplyingHairstyle and
 * PlayRefusalAnimation, while private handlers answer the events of the chair and the hands.
 * currentRudoRobotState tells what the robot is about, and isAnimationPlaying whether its clip has
 * to be left to finish; the two change separately, so neither can be worked out from the other.
 * The first group of fields is set up through Describe, and the rest is running state.
 */
#pragma once

#include "stations/styling/robot_display.h"
#include "stations/styling/robot_hand.h"

namespace engine {
class Playback;
class Puppet;
class Skin;
class SortingGroup;
struct ClipEvent;
}  // namespace engine

namespace rozized {

class ActionRudoRobotCardProvide;
class ActionDidiZazodeRobotItemProvide;
class PlacementBase;
class PlacementSpecificSpot;
enum class RudoRobotType;

// None is the value before the first SetRobotState. Entering None or Learning starts no clip by
// itself.
enum class RudoRobotState { None, Idle, Interfacing, Learning, Working };

/// A styling robot of the studio. It learns hairstyles from cards put into its hands, colours them with a spray that
/// it holds, and gives the one on its screen to the avatar in its chair. Its animations' events drive it.
class DidiZazodeRobotController : public engine::Component {
public:
    static constexpr auto IDLE_ANIMATION = "00_idle";
    static constexpr auto IDLE_THINKING = "00_idle_thinking";
    // The refusal shares its clip with idle thinking, so SetHandSortingOrder puts the left hand in
    // front for both.
    static constexpr auto REFUSAL_ANIMATION = IDLE_THINKING;
    static constexpr auto IDLE_TIRED_START = "00_idle_tired_start";
    static constexpr auto IDLE_TIRED_LOOP = "00_idle_tired_loop";
    static constexpr auto IDLE_TIRED_END = "00_idle_tired_end";
    static constexpr auto IDLE_WAVE = "00_idle_wave";
    static constexpr auto LEARNING_ANIMATION_LEFT = "00_learning_left";
    static constexpr auto LEARNING_ANIMATION_RIGHT = "00_learning_right";
    static constexpr auto THINKING_WRONG_ITEM_LEFT = "00_thinking_wrong_item_left";
    static constexpr auto THINKING_WRONG_ITEM_RIGHT = "00_thinking_wrong_item_right";
    static constexpr auto WRONG_CARD_THROW_LEFT = "00_thinking_wrong_item_left_throw";
    static constexpr auto WRONG_CARD_THROW_RIGHT = "00_thinking_wrong_item_right_throw";
    static constexpr auto WORKING_ANIMATION = "00_working";
    static constexpr auto WORKING_SPRAY_LEFT = "00_working_spray_left";
    static constexpr auto WORKING_SPRAY_RIGHT = "00_working_spray_right";
    static constexpr auto WORK_DONE_ANIMATION = "00_work_done";
    static constexpr auto ITEM_CORRECT_ANIMATION = "00_item_correct_nod";
    static constexpr auto CLICK_LEFT_ANIMATION = "01_click_left";
    static constexpr auto CLICK_RIGHT_ANIMATION = "01_click_right";
    // Idle items share 50; a thinking clip lifts one hand to 61 and lowers the other to 30, so
    // that the two lie on either side of the idle value.
    static constexpr int THINKING_ANIMATION_ITEM_SORTING_ORDER_MAIN = 61;
    static constexpr int THINKING_ANIMATION_ITEM_SORTING_ORDER_OFF = 30;
    static constexpr int IDLE_ANIMATION_ITEM_SORTING_ORDER = 50;
    static constexpr float CARD_PLACEMENT_Y_OFFSET = -3;
    static constexpr float WRONG_ITEM_THROW_X_OFFSET = 3;
    static constexpr int IDLE_ANIM_CHANGE_TIME_MIN = 5, IDLE_ANIM_CHANGE_TIME_MAX = 8;
    static constexpr int IDLE_ANIM_CHANGE_REPEAT_MIN = 10, IDLE_ANIM_CHANGE_REPEAT_MAX = 15;
    // Serves as two thresholds, 0.33 and 0.66, which leaves about 0.34 for the wave.
    static constexpr float RANDOM_IDLE_ANIMATION_CHANCE_SPLIT = 0.33f;
    static constexpr int TIRED_ANIMATION_LENGTH_MIN = 3, TIRED_ANIMATION_LENGTH_MAX = 6;
    static constexpr float CANCEL_TIRED_ANIMATION_MIX_TIME = 0.3f;

    static void Describe(engine::Type<DidiZazodeRobotController>& type);

    RudoRobotState CurrentRudoRobotState() const { return currentRudoRobotState; }
    SavableAvatar* SittingAvatar() const { return sittingAvatar; }
    // Learning, working, refusals and reactions to items lock the input; idle variations and the
    // tired sequence do not.
    bool IsInputLocked() const { return isAnimationPlaying; }
    RudoRobotType RobotType() const { return rudoRobotType; }
    bool CanEnableInterface() const { return currentRudoRobotState == RudoRobotState::Idle; }

    void SetRobotState(RudoRobotState newState);
    void HandleButtonClick(bool directionLeft);
    void StartApplyingHairstyle(HairstyleItems items);
    void PlayRefusalAnimation();
    /// The left hand's spray first; null without one.
    PalettePtr GetCurrentHairsprayColorPalette() const;
    RudoRobotDisplayController& Display() const { return *rudoRobotDisplayController; }

private:
    using Self = DidiZazodeRobotController;
    using Listener = std::function<void(engine::Playback&, const engine::ClipEvent&)>;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Puppet& Body() const { return *skeletonAnimation; }
    void SetFullSkin();
    void RemoveFaceSkin();
    void ApplySkin(engine::Skin skin);
    void SetHandSortingOrder(std::string_view animationName, RudoRobotHandType hand);
    void SetHandOrders(int left, int right);
    /// Plays a clip on track 0, with a listener for its events and one for its end.
    void Play(std::string_view clip, bool loop, Listener onEvent = {}, std::function<void()> onComplete = {});

    void PlayIdleAnimations();
    engine::Routine IdleSchedule();
    void PlayIdleVariation();
    void PlayTiredAnimationSequence();
    void EndTiredAnimation();
    void CancelTiredAnimation();
    void CancelTiredIfNeeded();

    void OnAvatarPlaced(ItemBase& item);
    void OnAvatarRemoved(ItemBase& item);
    void OnHandItemChanged(RudoRobotHandType hand, ItemBase* item);
    void HandleCardProvide(RudoRobotHandType hand, ItemBase& item, const ActionRudoRobotCardProvide& card);
    void PlayLearningAnimation(RudoRobotHandType hand);
    void OnLearningEvent(const std::string& eventName);
    void HandleItemProvider(RudoRobotHandType hand, const ActionDidiZazodeRobotItemProvide& provider);
    void HandleAcceptableItem(RudoRobotHandType hand);
    void HandleInvalidItemInHand(RudoRobotHandType hand);
    void HandleIncorrectCardInHand(RudoRobotHandType hand);
    void PlayThinking(std::string_view clip, RudoRobotHandType hand, bool throws, std::function<void()> onComplete);
    void FinishReaction();
    void UpdateScreenColors();
    void EnableInterface();
    void PlayWorkingAnimation();
    void FinishWorking();
    void TryApplyHairstyle(const HairstyleItems& items);
    void SetChairBlocked(bool blocked);
    RudoRobotHand& HandOf(RudoRobotHandType hand) const {
        return hand == RudoRobotHandType::LeftHand ? *leftHand : *rightHand;
    }
    // Returns a reference, as callers both read the record and assign to it.
    engine::Ref<ItemBase>& ItemOf(RudoRobotHandType hand) {
        return hand == RudoRobotHandType::LeftHand ? leftHandItem : rightHandItem;
    }
    ActionDidiZazodeRobotItemProvide* ProviderIn(const ItemBase* item) const;
    std::string TypeSuffix() const;

    engine::Ref<PlacementBase> chairPlacement;
    engine::Ref<engine::Puppet> skeletonAnimation;
    RudoRobotType rudoRobotType{};
    engine::Ref<RudoRobotDisplayController> rudoRobotDisplayController;
    engine::Ref<RudoRobotHand> leftHand, rightHand;
    engine::Ref<PlacementSpecificSpot> cardPlacement;
    engine::Ref<engine::SortingGroup> leftHandSortingGroup, rightHandSortingGroup;

    RudoRobotState currentRudoRobotState = RudoRobotState::None;
    engine::Ref<SavableAvatar> sittingAvatar;
    // OnLearningEvent takes the card from this hand, as it is given only the event's name.
    RudoRobotHandType currentHand = RudoRobotHandType::LeftHand;
    // Holds from the tired start clip until the end clip completes or the sequence is cancelled.
    bool isTired = false;
    // The latest variation comes first; if both entries equal the new draw, PlayIdleVariation
    // draws again.
    std::array<std::string, 2> lastPlayedAnimations;
    // What the robot has accepted in each hand; an item that OnHandItemChanged turns away is not
    // entered here.
    engine::Ref<ItemBase> leftHandItem, rightHandItem;
    // Filled by StartApplyingHairstyle and emptied by FinishWorking once the items are on the
    // avatar.
    std::optional<HairstyleItems> itemsToApplyDuringWork;
    // Has to be cleared before SetRobotState wherever the idle loop is to follow, since
    // PlayIdleAnimations returns while it is set.
    bool isAnimationPlaying = false;

    engine::RoutineHandle idleSchedule;
    // Ends the tired loop after its drawn time; it is stopped on cancelling, so that the end clip
    // does not play over a new state.
    engine::RoutineHandle tiredEnd;
    /// The listeners of the clip on track 0 go with it.
    std::shared_ptr<engine::Playback> mainPlayback;
};

}  // namespace rozized
