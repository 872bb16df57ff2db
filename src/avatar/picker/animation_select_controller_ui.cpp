/*
 * Drives the animation wheel: it opens and closes the picker, fills the bubbles with one page of
 * animations and lays them out on a circle. OpenPage is the centre, reached on opening, from
 * category buttons and at the end of a page turn; it collects the animations anew, fills the
 * bubbles and, if the picker is open, places bubbles, arrows and markers. The item buttons are
 * kept in step with the hands through UpdateItemsSlots. The scaling and pageTurn tweens are held
 * as members so that a new action can cancel one still running.
 */
#include "avatar/picker/animation_select_controller_ui.h"

#include <numbers>

#include "avatar/animation/animation_controller.h"
#include "avatar/body/avatar_state_controller.h"
#include "avatar/definitions/animations_data.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/picker/active_animation_indicators_controller.h"
#include "avatar/picker/animation_category_button.h"
#include "avatar/picker/animation_placeholder.h"
#include "avatar/picker/categories_controller.h"
#include "avatar/picker/page_turning.h"
#include "avatar/picker/pages_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "platform/render/camera.h"

namespace rozized {
namespace {

using engine::Ease;
using engine::Entity;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

constexpr float kPopDuration = 0.3f;
constexpr float kPopDelay = 0.05f;
constexpr float kShortestPageTurn = 0.27f;
constexpr float kPageTurnPerBubble = 0.09f;
/// How many steps of the circle an arrow sits beyond the outermost bubble.
constexpr float kArrowSteps = 0.75f;

// Earlier tweens on the object are cancelled so that two do not fight over its scale. It grows
// from whatever scale it has now, so a caller wanting it to appear from nothing must set zero
// first.
void Pop(Entity& object, float scale, float delay, Ease ease = Ease::OutBack) {
    Tween::CancelAll(object);
    Tween::Scale(object, Vec3(scale), kPopDuration).SetEase(ease).SetDelay(delay);
}

// Degrees counterclockwise from the positive x axis: (0, 1) gives 90.
float DirectionOf(Vec2 way) { return glm::degrees(std::atan2(way.y, way.x)); }

}  // namespace

ENGINE_REGISTER(AnimationSelectControllerUI);

void AnimationSelectControllerUI::Describe(engine::Type<AnimationSelectControllerUI>& type) {
    using Self = AnimationSelectControllerUI;
    using engine::Wiring;
    type.Field("animationController", &Self::animationController).Wire(Wiring::Nearby).Required();
    type.Field("categoriesController", &Self::categoriesController).Wire(Wiring::Children).Required();
    type.Field("pagesController", &Self::pagesController).Wire(Wiring::Children).Required();
    type.Field("Radius", &Self::radius).Required();
    type.Field("SnapPositionsCount", &Self::snapPositionsCount);
    type.Field("animationPlaceholders", &Self::animationPlaceholders).Wire(Wiring::Children);
    type.Field("animationsBackgrounds", &Self::animationsBackgrounds);
    type.Field("arrows", &Self::arrows).Wire(Wiring::Children);
    type.Field("itemCategoriesButtons", &Self::itemCategoriesButtons).Required();
}

void AnimationSelectControllerUI::OnValidate(engine::Problems& problems) {
    // The layout indexes bubbles up to the maximum and arrows as 0 and 1 without further checks,
    // so the counts must be exact.
    if (animationPlaceholders.size() != MAX_ANIM_PLACEHOLDERS_COUNT || arrows.size() != 2) {
        problems.Report("The picker needs five bubbles and two arrows");
    }
}

void AnimationSelectControllerUI::OnCreate() {
    // When an item animation stops, a held item may have gained animations without a button yet.
    animationController->OnAnimationStopped.Add(this, &AnimationSelectControllerUI::TryUpdateAnimationSlots);
}

void AnimationSelectControllerUI::OnDisable() {
    // Leaves the bubbles at zero scale with no tween running, so nothing from this session carries
    // over into the next opening.
    for (const auto& bubble : animationPlaceholders) {
        Tween::CancelAll(bubble->GetEntity());
        bubble->GetEntity().SetLocalScale(Vec3(0));
    }
    pageTurn.Cancel();
}

void AnimationSelectControllerUI::OpenAnimationSelection(float animDuration) {
    // While it is still closed, so that only the last page opened pops up and is heard.
    UpdateItemsSlots();
    state = SelectionUIState::PlayingOpenAnimation;
    Entity& self = GetEntity();
    self.SetLocalScale(Vec3(0));
    MoveIntoView();
    self.SetActive(true);

    // Under a parent mirrored in x the picker is mirrored once more, so that it reads the right
    // way round: a parent scale of -1 gives -1 here and the two cancel.
    const float mirror = self.Parent() ? engine::Sign(self.Parent()->LossyScale().x) : 1;
    // A closing tween still running would otherwise finish later and switch the reopened picker
    // off.
    scaling.Cancel();
    scaling = Tween::Scale(self, Vec3(mirror, 1, 1) * ANIMATION_SELECTION_SCALE, animDuration)
                  .SetEase(Ease::OutBack)
                  .OnComplete([this] { state = SelectionUIState::Clickable; });
    OpenPage(true, true);
}

void AnimationSelectControllerUI::MoveIntoView() {
    // Starts from the parent's origin each time, so that a shift made for an earlier opening is
    // not added to this one.
    GetEntity().SetLocalPosition(Vec3(0));
    const engine::Rect view = engine::Camera::Main()->ViewBounds();
    // Keeps the whole wheel on screen: with a radius of 3 and a left edge at -10, a middle at -9
    // moves to -7. The view has to be at least two radii wide and high for the limits to make
    // sense.
    const Vec2 middle = glm::clamp(Vec2(Position()), view.min + WHEEL_RADIUS, view.max - WHEEL_RADIUS);
    GetEntity().SetPosition({middle, Position().z});
}

void AnimationSelectControllerUI::DisableAnimationSelection() {
    state = SelectionUIState::PlayingCloseAnimation;
    scaling.Cancel();
    // Stays active until the shrinking is done; only then is the entity switched off and the state
    // made clickable again.
    scaling = Tween::Scale(GetEntity(), Vec3(0.3f), kPopDuration).SetEase(Ease::InBack).OnComplete([this] {
        GetEntity().SetActive(false);
        state = SelectionUIState::Clickable;
    });
}

void AnimationSelectControllerUI::SetAnimationsData(AnimationCategory category, ItemDraggable* item) {
    if (IsItemCategory(category)) {
        const AvatarItemsController& hands = animationController->GetAvatarItemsController();
        const AvatarStateController& doing = animationController->GetSavableAvatar().GetAvatarStateController();
        // An item category without an item offers the animations of the styling items instead.
        animations =
            item ? hands.GetAvailableAnimationsFromItem(*item, true, &doing) : hands.GetStylingItemsAnimations();
    } else {
        animations =
            AnimationsDataManager::GetAnimationsData().GetAnimations(category, animationController->GetAvatarState());
    }
    const int total = static_cast<int>(animations.size());
    // Rounds up to whole pages: with five to a page, 11 animations give (11 + 4) / 5 = 3 pages,
    // and none give 0.
    pagesController->ActivatePageController((total + MAX_ANIM_PLACEHOLDERS_COUNT - 1) / MAX_ANIM_PLACEHOLDERS_COUNT);
}

void AnimationSelectControllerUI::OpenPage(bool moveRight, bool animated) {
    pageTurn.Cancel();
    // What is on offer changes with the avatar's state and with what is in its cup.
    SetAnimationsData(categoriesController->CurrentCategory(), categoriesController->GetItemDraggable());
    const int first = pagesController->CurrentPageID() * MAX_ANIM_PLACEHOLDERS_COUNT;
    // The last page may be partly filled: of 12 animations, the page with ID 2 starts at 10 and
    // shows 2. A page past the end gives a negative number, which becomes 0.
    animationCount = engine::Clamp(static_cast<int>(animations.size()) - first, 0, MAX_ANIM_PLACEHOLDERS_COUNT);
    for (int i = 0; i < animationCount; ++i) animationPlaceholders[i]->SetAnimationData(*animations[first + i]);
    // A closed picker still has its bubbles filled, but is neither laid out nor heard.
    if (!IsOpen()) return;

    LayOutBubbles(moveRight, animated);
    LayOutArrows();
    // Comes after the bubbles are filled, because the markers are matched against the data each
    // one shows.
    categoriesController->Indicators().ActivateCurrentSelections();
    SoundManager::PlaySound(animationCount < 3 ? AudioClipName::UI_CharActionWheelPopUpShort
                                               : AudioClipName::UI_CharActionWheelPopUpLong);
}

// Index 0 is the top of the circle and rising indices go clockwise: with 12 snap positions, index
// 3 is a quarter turn and lies at (radius, 0). Fractions fall between positions. The number of
// positions must not be zero.
Vec3 AnimationSelectControllerUI::GetPositionByIndex(float index) const {
    const float turn = index * 2 * std::numbers::pi_v<float> / snapPositionsCount;
    return {radius * std::sin(turn), radius * std::cos(turn), 0};
}

void AnimationSelectControllerUI::LayOutBubbles(bool fromLeftToRight, bool animated) {
    // The first background belongs to one bubble, the second to two, and so on; an empty page
    // shows none.
    for (int count = 1; const auto& background : animationsBackgrounds)
        background->SetActive(count++ == animationCount);
    for (int i = 0; i < MAX_ANIM_PLACEHOLDERS_COUNT; ++i) {
        Entity& bubble = animationPlaceholders[i]->GetEntity();
        Tween::CancelAll(bubble);
        bubble.SetActive(i < animationCount);
        bubble.SetLocalPosition(GetPositionByIndex(StartOffset() + static_cast<float>(i)));
        bubble.SetLocalScale(Vec3(animated ? 0 : AnimationPlaceholder::ORIGINAL_SCALE));
        if (!animated || i >= animationCount) continue;
        // The stagger follows the direction of the turn. Three bubbles wait 0, 0.05 and 0.1
        // seconds from left to right, or 0.15, 0.1 and 0.05 the other way.
        const int turn = fromLeftToRight ? i : animationCount - i;
        Pop(bubble, AnimationPlaceholder::ORIGINAL_SCALE, static_cast<float>(turn) * kPopDelay);
    }
}

void AnimationSelectControllerUI::LayOutArrows() {
    // The first arrow takes side -1, the left, and the second takes 1, the right.
    for (float side = -1; const auto& arrow : arrows) {
        Entity& object = arrow->GetEntity();
        object.SetActive(pagesController->PagesCount() > 1);
        arrow->SetInteractable(true);
        // The row is treated as centred on the top, so the first bubble sits at StartOffset() and
        // the last at its negative.
        const float outermost = -side * StartOffset();
        const Vec3 bubble = GetPositionByIndex(outermost);
        // On a full page the arrows hang straight below the outermost bubbles, at the spacing of
        // two neighbours divided by 1.4, instead of going on round the circle.
        if (animationCount == MAX_ANIM_PLACEHOLDERS_COUNT) {
            const float gap = glm::distance(GetPositionByIndex(0), GetPositionByIndex(1)) / 1.4f;
            object.SetLocalPosition(bubble - Vec3(0, gap, 0));
            object.SetLocalEulerAngles({0, 0, -90 * side});
        } else {
            object.SetLocalPosition(GetPositionByIndex(outermost + side * kArrowSteps));
            // The angle follows the line from the outermost bubble to the next position, and the
            // side factor mirrors it for the left arrow. With 12 positions and a single bubble at
            // the top, the right arrow turns by -15 degrees and the left by 15.
            object.SetLocalEulerAngles({0, 0, DirectionOf((GetPositionByIndex(outermost + side) - bubble) * side)});
        }
        // The arrows wait as long as the whole row's stagger: 0.25 seconds for five bubbles.
        Pop(object, 1, static_cast<float>(animationCount) * kPopDelay);
        side = -side;
    }
}

void AnimationSelectControllerUI::TurnPage(bool moveRight) {
    if (pagesController->PagesCount() <= 1) return;
    pagesController->IncreasePageID(moveRight ? 1 : -1);
    // A further tap during a turn only changes the page ID. The running slide goes on, and
    // OpenPage then shows whichever page is current, so quick taps can skip pages.
    if (pageTurn.IsRunning()) return;

    for (const auto& bubble : Bubbles()) Tween::CancelAll(bubble->GetEntity());
    for (const auto& arrow : arrows) Pop(arrow->GetEntity(), 0, kPopDelay, Ease::Linear);
    const auto count = static_cast<float>(animationCount);
    pageTurn =
        Tween::Value(this, 0.0f, moveRight ? count : -count, std::max(kShortestPageTurn, count * kPageTurnPerBubble),
                     [this, moveRight](float steps) { SlideBubbles(steps, moveRight); })
            .OnComplete([this, moveRight] { OpenPage(moveRight, true); });
}

// Called with the running step count as the tween advances. Each bubble goes round the circle
// towards the arrow on the side of the turn and vanishes there.
void AnimationSelectControllerUI::SlideBubbles(float steps, bool moveRight) {
    const Vec3 arrow = arrows[moveRight ? 1 : 0]->GetEntity().LocalPosition();
    for (float index = StartOffset() + steps; const auto& each : Bubbles()) {
        Entity& bubble = each->GetEntity();
        const float x = bubble.LocalPosition().x;
        Vec3 place = GetPositionByIndex(index++);
        // A bubble may not come back in x once it has passed the side of the circle, so it drops
        // straight down towards the arrow instead of curling under the wheel.
        place.x = moveRight ? std::max(place.x, x) : std::min(place.x, x);
        bubble.SetLocalPosition(place);
        if (place.y < arrow.y) bubble.SetActive(false);
        // The distance to the arrow doubles as the scale, capped at full size: at 0.5 units away
        // the bubble is at 0.5, and it shrinks to nothing on the arrow.
        bubble.SetLocalScale(Vec3(std::min(glm::distance(place, arrow), AnimationPlaceholder::ORIGINAL_SCALE)));
    }
}

void AnimationSelectControllerUI::UpdateAnimationIcon(const AnimationData& data, bool active) {
    for (const auto& bubble : Bubbles()) {
        const AnimationData& shown = *bubble->GetAnimationData();
        // Matched by address here: the bubble has to show this very object.
        if (&shown == &data) {
            bubble->SetSelectedSprite(active);
        } else if (data.TrackName == TrackName::PoseBody || shown.TrackName == TrackName::PoseBody ||
                   shown.TrackName == data.TrackName) {
            bubble->SetSelectedSprite(false);
        }
    }
}

std::vector<ItemDraggable*> AnimationSelectControllerUI::ItemsWithAnimations() const {
    const AvatarItemsController& hands = animationController->GetAvatarItemsController();
    std::vector<ItemDraggable*> items;
    // Left before right: this order decides which button an item is offered to.
    for (const AnimatedBodyPart hand : {AnimatedBodyPart::LeftArm, AnimatedBodyPart::RightArm}) {
        if (hands.IsItemInHandHasAnimations(hand)) items.push_back(hands.GetItemFromHand(hand));
    }
    return items;
}

bool AnimationSelectControllerUI::IsOnAButton(const ItemBase& item) const {
    return std::ranges::any_of(itemCategoriesButtons,
                               [&](const auto& button) { return button->GetItemDraggable() == &item; });
}

void AnimationSelectControllerUI::UpdateItemsSlots() {
    const std::vector<ItemDraggable*> held = ItemsWithAnimations();
    // Buttons whose item is gone are emptied before the held items are handed out.
    for (const auto& button : itemCategoriesButtons) TryResetItemSlot(held, *button);
    // While the picker is open, an item already on its button is skipped, so its page does not
    // restart. While closed, the pictures are redrawn even for the same item.
    UpdateItemCategoriesIcons(!IsOpen());
    categoriesController->TryEnableItemsCategory();
}

bool AnimationSelectControllerUI::TryResetItemSlot(std::span<ItemDraggable* const> held,
                                                   AnimationCategoryButton& button) {
    const ItemDraggable* shown = button.GetItemDraggable();
    // A button that shows no item is reset too, which also sends it to the end of the row.
    if (shown && std::ranges::count(held, shown) > 0) return false;
    button.ResetIcon();
    return true;
}

void AnimationSelectControllerUI::UpdateItemCategoriesIcons(bool forceUpdate) {
    // Styling animations come from no single item, so the buttons give up theirs and show their
    // own picture.
    if (animationController->GetAvatarItemsController().HasStylingItemAnimations()) {
        for (const auto& button : itemCategoriesButtons) button->ResetItemIcon();
        return;
    }
    const std::vector<ItemDraggable*> held = ItemsWithAnimations();
    // The shorter list sets the limit, so surplus items get no button and surplus buttons are left
    // alone.
    for (std::size_t i = 0; i < std::min(held.size(), itemCategoriesButtons.size()); ++i) {
        itemCategoriesButtons[i]->UpdateItemIcon(*held[i], forceUpdate);
    }
}

void AnimationSelectControllerUI::TryUpdateAnimationsSlotsOnItemRemoved(const ItemBase& removedItem) {
    // An item that is on no button cannot change the slots, so its removal is ignored.
    if (IsOnAButton(removedItem)) UpdateItemsSlots();
}

void AnimationSelectControllerUI::TryUpdateAnimationSlots(AnimationData& stopped) {
    if (stopped.TrackName != TrackName::Item) return;
    const std::vector<ItemDraggable*> items = ItemsWithAnimations();
    // Rebuilds only if the first held item has no button yet; otherwise each stopped item
    // animation would refresh the slots for nothing.
    if (!items.empty() && !IsOnAButton(*items.front())) UpdateItemsSlots();
}

}  // namespace rozized
