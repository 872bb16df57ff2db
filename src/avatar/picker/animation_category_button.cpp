#include "avatar/picker/animation_category_button.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/categories_controller.h"
#include "items/drag/item_draggable.h"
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
    if (selectionController->Categories().CurrentCategory() == category) return;
    OpenPage(true);
    if (!itemDraggable) return;
    const AnimationController& animations = selectionController->GetAnimationController();
    for (AnimationData* data :
         animations.GetAvatarItemsController().GetAvailableAnimationsFromItem(*itemDraggable, true)) {
        data->SetItemBase(itemDraggable, animations.AvatarId());
    }
}

void AnimationCategoryButton::OpenPage(bool animated) {
    selectionController->Categories().SetCurrentCategory(category);
    selectionController->OpenPage(true, animated);
}

void AnimationCategoryButton::SetCategoryActive(bool active) {
    spriteRenderer->SetColor(active ? engine::Color::White() : kUnselected);
    selectedFrame->SetActive(active);
}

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

void AnimationCategoryButton::UpdateItemIcon(ItemDraggable* item, bool force) {
    if (item && itemDraggable == item && !force) return;
    itemDraggable = item;
    if (engine::Entity* old = std::exchange(itemPicture, nullptr)) engine::DestroyNow(*old);
    if (item) ShowItem(*item);
    icon->SetActive(!itemPicture);
}

void AnimationCategoryButton::ShowItem(ItemDraggable& item) {
    const engine::Entity& visual = item.VisualContainer() ? *item.VisualContainer() : item.GetEntity();
    const engine::Mat4 toItem = glm::inverse(visual.WorldMatrix());
    itemPicture = &engine::Entity::Create("Item", &GetEntity());
    itemPicture->AddComponent<engine::SortingGroup>().SetSortingOrder(spriteRenderer->SortingOrder() + 1);
    std::optional<engine::Rect> bounds;
    const auto addPiece = [&]() -> engine::SpriteRenderer& {
        return engine::Entity::Create("Piece", itemPicture).AddComponent<engine::SpriteRenderer>();
    };

    for (const auto* shown : visual.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!shown->IsEnabled() || !shown->GetSprite()) continue;
        engine::SpriteRenderer& piece = addPiece();
        const engine::Mat4 place = toItem * shown->GetEntity().WorldMatrix();
        piece.SetSprite(shown->GetSprite());
        piece.SetColor(shown->GetColor());
        piece.SetMaterial(shown->GetMaterial());
        piece.SetSortingOrder(shown->SortingOrder());
        piece.GetEntity().SetLocalPosition({engine::Vec2(place[3]), 0});
        piece.GetEntity().SetLocalScale({glm::length(place[0]), glm::length(place[1]), 1});
        const engine::Rect area = shown->GetSprite()->Bounds().Transformed(place);
        bounds = bounds ? bounds->Including(area) : area;
    }
    if (auto* puppet = visual.GetComponentInChildren<engine::Puppet>(); puppet && !bounds) {
        engine::SpriteRenderer& piece = addPiece();
        piece.SetOwnedSprite(engine::PuppetRenderer::Capture(*puppet, kCapturePixels));
        bounds = piece.LocalBounds();
    }
    if (!bounds) return;
    const float scale = kItemPictureSize / std::max(bounds->Size().x, bounds->Size().y);
    itemPicture->SetLocalScale(engine::Vec3(scale));
    itemPicture->SetLocalPosition({-bounds->Center() * scale, 0});
}

}  // namespace rozized
