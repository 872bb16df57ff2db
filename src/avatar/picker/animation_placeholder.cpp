/*
 * Shows one animation in a picker bubble and toggles it on a click. SetAnimationData fills the
 * bubble; a click first tries to stop that animation, and only if nothing was stopped does Play
 * start it. Both outcomes work through the avatar's animation controller and its hands, and Play
 * also updates the markers, the sound and the analytics. Since either may cause the bubble to be
 * refilled, the clicked data is held apart from the member during the click.
 */
#include "avatar/picker/animation_placeholder.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/animation/checkout_belt.h"
#include "avatar/body/avatar_particles_controller.h"
#include "avatar/body/avatar_state_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/picker/active_animation_indicators_controller.h"
#include "avatar/picker/analytics_animation_selection.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/categories_controller.h"
#include "foundation/sound/sound_manager.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {
namespace {

constexpr float kLargestIconPixels = 130;
constexpr float kEmotionIconScale = 0.6f;
constexpr engine::Color kSelected = engine::Color::FromBytes(87, 255, 162);
constexpr engine::Color kNotSelected = engine::Color::FromBytes(200, 153, 228);

}  // namespace

ENGINE_REGISTER(AnimationPlaceholder);

void AnimationPlaceholder::Describe(engine::Type<AnimationPlaceholder>& type) {
    type.Base<SpriteButton>();
    type.Field("selectionController", &AnimationPlaceholder::selectionController)
        .Wire(engine::Wiring::Parents)
        .Required();
    type.Field("icon", &AnimationPlaceholder::icon).Required();
    type.Field("poseIconBackground", &AnimationPlaceholder::poseIconBackground).Required();
    type.Field("greenCheckmark", &AnimationPlaceholder::greenCheckmark).Required();
    type.Field("loopIndicator", &AnimationPlaceholder::loopIndicator).Required();
}

void AnimationPlaceholder::SetAnimationData(AnimationData& data) {
    animationData = &data;
    SetIcon(data);
    poseIconBackground->GetEntity().SetActive(IsPoseTrack(data.TrackName));
    SetSelectedSprite(selectionController->GetAnimationController().IsAnimationPlaying(data));
}

void AnimationPlaceholder::SetSelectedSprite(bool selected) {
    poseIconBackground->SetColor(selected ? kSelected : kNotSelected);
}

// Icons other than emotes are shrunk to the pixel limit but never enlarged, and the division
// cancels the bubble's own scale. A 260 by 130 icon gives a fit of 0.5 and a local scale of 0.5 /
// 1.2, about 0.42, so it shows at 0.5 in a full-size bubble. Emotes use a fixed scale.
void AnimationPlaceholder::SetIcon(const AnimationData& data) {
    greenCheckmark->SetActive(data.ShowFullIcon());
    loopIndicator->SetActive(data.ShowLoopIcon());
    icon->SetSprite(data.Icon);
    // The sprite has already been cleared, and without one there is no size to measure.
    if (!data.Icon) return;
    const bool isEmotion = data.TrackName == TrackName::Emote;
    const engine::Vec2 pixels = data.Icon->PixelSize();
    const float fit = std::min(1.0f, kLargestIconPixels / std::max(pixels.x, pixels.y));
    const float scale = isEmotion ? kEmotionIconScale : fit / ORIGINAL_SCALE;
    icon->GetEntity().SetLocalScale(engine::Vec3(scale));
    // Moving by the scaled centre of the sprite's bounds puts the middle of the art, not its
    // pivot, on the bubble's origin.
    icon->GetEntity().SetLocalPosition({isEmotion ? engine::Vec2(0) : -data.Icon->Bounds().Center() * scale, 0});
}

void AnimationPlaceholder::OnPlaceholderClick() {
    if (!IsInteractable() || !animationData) return;
    // Stopping and starting may fill the bubbles anew.
    AnimationData& data = *animationData;
    if (selectionController->GetAnimationController().TryStopActiveAnimation(data)) return OnStopped(data);
    Play(data);
}

void AnimationPlaceholder::OnStopped(AnimationData& data) {
    AnimationController& animations = selectionController->GetAnimationController();
    AvatarItemsController& hands = animations.GetAvatarItemsController();
    if (hands.HasPet()) hands.TryDropBigItem(data);
    animations.TryPlayItemPersistentAnimation(&data);
    animations.GetSavableAvatar().GetParticlesController().StopParticle(data.AnimationName);
    animations.TryPlayPlacementAnimation();
    // Reads the member again instead of data: the calls above may have given this bubble another
    // animation, and its look must match what it shows now.
    SetSelectedSprite(animations.IsAnimationPlaying(*animationData));
}

void AnimationPlaceholder::Play(AnimationData& data) {
    AnimationController& animations = selectionController->GetAnimationController();
    AvatarItemsController& hands = animations.GetAvatarItemsController();
    hands.TryDropBigItem(data);
    // On the conveyer anything but an emote empties the hands. The belt, if there is one, is told
    // before the items are removed.
    if (animations.GetAvatarState() == AvatarState::CheckoutConveyer && data.TrackName != TrackName::Emote) {
        if (ICheckoutBelt* conveyer = ICheckoutBelt::Current()) conveyer->OnItemsRemovedFromHands();
        hands.RemoveAllHeldItems();
    }
    picker::CategoriesController& categories = selectionController->Categories();
    // For a pose this also recolours the bubbles of the page, so Play never calls
    // SetSelectedSprite itself.
    categories.Indicators().SetActiveIndicator(true, data, &GetEntity());
    animations.PlayAnimation(&data);
    // The pose lights are refreshed after PlayAnimation, once the new animation has been handed to
    // the controller.
    if (IsPoseTrack(data.TrackName, true)) categories.UpdatePoseIndicators();
    if (IsPoseTrack(data.TrackName)) categories.DisableAllIndicators(AnimationCategory::ItemRight);
    SoundManager::PlaySound(AudioClipName::UI_CharActionWheelClick);
    AnalyticsAnimationSelection::TrackPlayedAnimation(data);
}

}  // namespace rozized
