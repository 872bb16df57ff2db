/*
 * Runs one category button of the picker: a tap makes its category current and opens its page, and
 * an item button draws a copy of the held item over itself. OpenPage is the shared route to the
 * page, used both by taps and by a changed item. UpdateItemIcon and ResetItemIcon keep the item
 * and its picture in step, though the picture may be null while an item is set. The body part
 * lights are driven separately from all this.
 */
#include "avatar/picker/animation_category_button.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/categories_controller.h"
#include "avatar/picker/picker_picture.h"
#include "items/drag/item_draggable.h"
#include "items/model/item_sprite_renderers_original.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/puppet_renderer.h"

namespace rozized {
namespace {

constexpr engine::Color kUnselected = engine::Color::FromBytes(208, 162, 234);
constexpr float kItemPictureSize = 0.72f;
constexpr int kCapturePixels = 92;

}  // namespace

ENGINE_REGISTER(AnimationCategoryButton);

void AnimationCategoryButton::Describe(engine::Type<AnimationCategoryButton>& type) {
    using Self = AnimationCategoryButton;
    type.Base<SpriteButton>();
    type.Field("Category", &Self::category).Required();
    type.Field("selectedFrame", &Self::selectedFrame).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("activePartsIndicators", &Self::activePartsIndicators).Required();
    type.Field("selectionController", &Self::selectionController).Wire(engine::Wiring::Parents).Required();
}

void AnimationCategoryButton::OnCreate() {
    SpriteButton::OnCreate();
    OnClick.Add(this, &AnimationCategoryButton::OnTapped);
}

void AnimationCategoryButton::OnTapped() {
    // A tap on the category that is already current does nothing, so its page is not rebuilt or
    // animated again.
    if (selectionController->Categories().CurrentCategory() == category) return;
    OpenPage(true);
    OnCategoryOpened();
}

void AnimationCategoryButton::OnCategoryOpened() {
    if (!IsItemCategory(category) || !itemDraggable) return;
    const AnimationController& animations = selectionController->GetAnimationController();
    for (AnimationData* data :
         animations.GetAvatarItemsController().GetAvailableAnimationsFromItem(*itemDraggable, true)) {
        data->SetItemBase(itemDraggable, animations.AvatarId());
    }
}

void AnimationCategoryButton::OpenPage(bool animated) {
    // Must come before the page opens, because the picker reads the current category and its item
    // back while collecting animations.
    selectionController->Categories().SetCurrentCategory(category, itemDraggable, this);
    selectionController->OpenPage(true, animated);
}

void AnimationCategoryButton::SetCategoryActive(bool active) {
    spriteRenderer->SetColor(active ? engine::Color::White() : kUnselected);
    selectedFrame->SetActive(active);
}

// Going from Full to one half clears all lights first: after Full, a call with Upper and true
// turns every light off and then the front one on. Full with true lights them all. With a single
// light, front and back are the same one, so it stands for either half. The list must not be
// empty.
void AnimationCategoryButton::SetActivePartByID(AnimatedBodyPart part, bool active) {
    const bool afterFull = std::exchange(lastAnimatedPart, part) == AnimatedBodyPart::Full;
    if (IsArm(part)) return;
    if (part == AnimatedBodyPart::Full || (active && afterFull)) {
        for (const auto& light : activePartsIndicators) light->SetActive(active && part == AnimatedBodyPart::Full);
    }
    (part == AnimatedBodyPart::Upper ? activePartsIndicators.front() : activePartsIndicators.back())->SetActive(active);
}

void AnimationCategoryButton::SetPoseIndicators(bool full, bool lower, bool upper) {
    activePartsIndicators.front()->SetActive(full || upper);
    activePartsIndicators.back()->SetActive(full || lower);
}

void AnimationCategoryButton::UpdateItemIcon(ItemDraggable& item, bool force) {
    // An unchanged item is skipped unless forced, which spares a new copy and a reopening of the
    // page.
    if (itemDraggable == &item && !force) return;
    RemoveItemPicture();
    itemDraggable = &item;
    ShowItem(item);
    // ShowItem leaves itemPicture null when it finds nothing to draw, and then the button's own
    // picture stays visible.
    icon->SetActive(!itemPicture);
    // The new item is already stored at this point, as OpenPage passes it on.
    if (selectionController->Categories().CurrentCategory() == category) OpenPage(true);
}

void AnimationCategoryButton::ResetItemIcon() {
    // Forgotten with its picture, so that the next update shows it again.
    RemoveItemPicture();
    itemDraggable = nullptr;
    icon->SetActive(true);
}

void AnimationCategoryButton::ResetIcon() {
    ResetItemIcon();
    selectionController->Categories().SetAsLastButton(*this);
}

void AnimationCategoryButton::RemoveItemPicture() {
    // The member is cleared in the same step, so no reference to the destroyed copy stays behind.
    // Without a picture this does nothing.
    if (engine::Entity* old = std::exchange(itemPicture, nullptr)) engine::DestroyNow(*old);
}

void AnimationCategoryButton::ShowItem(ItemDraggable& item) {
    engine::Entity* visual = nullptr;
    const ItemSpriteRenderersOriginal* pictures = item.GetItemSpriteRenderers();
    // Sprites are preferred; an item that has none but carries a puppet is captured into a single
    // sprite instead.
    if (pictures && !pictures->SpriteRenderers().empty()) {
        visual = &pictures->CreateDuplicateVisual(nullptr, {}).GetEntity();
    } else if (auto* puppet = item.GetEntity().GetComponentInChildren<engine::Puppet>()) {
        visual = &engine::Entity::Create("Capture");
        visual->AddComponent<engine::SpriteRenderer>().SetOwnedSprite(
            engine::PuppetRenderer::Capture(*puppet, kCapturePixels));
        visual->AddComponent<engine::SortingGroup>();
    } else {
        return;
    }

    // Measured out in the scene, since the closed picker has no size.
    std::optional<engine::Rect> bounds;
    for (const auto* piece : visual->GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (piece->IsEnabled() && piece->GetSprite())
            bounds = bounds ? bounds->Including(piece->Bounds()) : piece->Bounds();
    }
    // With no visible sprite there is no size to divide by, so the copy is dropped and itemPicture
    // stays null.
    if (!bounds) return engine::DestroyNow(*visual);
    // The longer side is fitted: a copy measuring 2 by 1 gets 0.72 / 2 = 0.36 and ends up 0.72 by
    // 0.36. An item may then multiply this by its own factor.
    float scale = kItemPictureSize / std::max(bounds->Size().x, bounds->Size().y);
    if (const auto* own = item.GetActionOfType<IPickerPictureScale>()) scale *= own->PickerPictureScale();
    // How far the middle of the art lies from the copy's origin. Moving the copy back by this
    // much, scaled, puts the art's middle on the button even when its pivot is off centre.
    const engine::Vec2 middle = bounds->Center() - engine::Vec2(visual->Position());
    visual->SetParent(&GetEntity(), engine::Keep::LocalPose);
    visual->SetLocalScale(visual->LocalScale() * scale);
    visual->SetLocalPosition({-middle * scale, 0});
    // The capture got its sorting group above; a duplicated visual has to bring its own. One order
    // above the button's sprite draws the copy in front of it.
    auto& group = *visual->GetComponent<engine::SortingGroup>();
    group.SetSortingLayer(spriteRenderer->GetSortingLayer());
    group.SetSortingOrder(spriteRenderer->SortingOrder() + 1);
    itemPicture = visual;
}

}  // namespace rozized
