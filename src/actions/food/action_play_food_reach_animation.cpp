/*
 * Plays a reaching clip on an avatar while food is held near it. StartAction puts the clip on a
 * track and fades it in; StopAction takes it off, but only if it is still the clip on that track.
 * The reaching flag pairs the two, so a stop without a start does nothing.
 */
#include "avatar/animation/animation_controller.h"
#include "avatar/animation/character_drag_animations_controller.h"
#include "avatar/body/outfit.h"
#include "items/avatars/animation_settings.h"
#include "items/model/action_base.h"
#include "items/model/item_base.h"

namespace rozized {

/// An avatar opens its mouth for food that is held close to it.
class ActionPlayFoodReachAnimation : public ActionBase {
public:
    static void Describe(engine::Type<ActionPlayFoodReachAnimation>& type) {
        using Self = ActionPlayFoodReachAnimation;
        using engine::Wiring;
        type.Base<ActionBase>();
        type.Field("animationController", &Self::animationController).Wire(Wiring::Nearby).Required();
        type.Field("characterDragAnimationsController", &Self::dragAnimations).Wire(Wiring::Nearby).Required();
        type.Field("animationData", &Self::animationData).Required();
    }

    bool CanInteractWith(ItemBase& item) override {
        return item.GetItemType() == ItemType::Food && !dragAnimations->IsDragging() &&
               !animationController->IsPlayingAnimationOfType<AnimationSettingHoldWithBothHands>();
    }

    void StartAction(ItemBase&) override {
        reaching = true;
        animationController->GetOutfit().SetDefaultMouthSkin();
        const engine::PlaybackPtr reach = animationController->TrySetAnimation(animationData->TrackName, Clip(), true);
        // There is nothing to fade without a playback. The flag stays set, so StopAction still
        // sees to the mouth.
        if (!reach) return;
        // Starts at zero weight, so the clip blends in over 0.1 seconds instead of snapping.
        reach->alpha = 0;
        engine::Tween::Value(this, 0, 1, kFadeInDuration, [reach](float alpha) { reach->alpha = alpha; });
    }

    void StopAction(ItemBase&) override {
        // Reads and clears the flag in one step, so a second stop leaves the track and the mouth
        // alone.
        if (!std::exchange(reaching, false)) return;
        // The track is shared: an avatar that has been picked up meanwhile keeps dangling.
        if (animationController->ClipOn(animationData->TrackName) == Clip()) {
            animationController->StopAnimation(*animationData);
        }
        // Runs even when the track has passed to another clip, because StartAction changed the
        // mouth skin apart from the clip.
        animationController->GetAnimationSkinsController().TryEnableEmoteMouth();
    }

private:
    static constexpr float kFadeInDuration = 0.1f;

    std::string Clip() const { return animationData->MainAnimationName + AnimationController::ANIM_FULL_PREFIX; }

    engine::Ref<AnimationController> animationController;
    engine::Ref<CharacterDragAnimationsController> dragAnimations;
    engine::Ref<AnimationData> animationData;
    bool reaching = false;
};
ENGINE_REGISTER(ActionPlayFoodReachAnimation);

}  // namespace rozized
