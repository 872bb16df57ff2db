#include "items/placement/object_placements.h"

#include "actions/food/action_pet_food_provider.h"
#include "actions/markers/marker_actions.h"
#include "actions/pictures/click_view_picture.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/containers/items_container.h"
#include "items/drag/item_draggable.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementActionCreditCard);
ENGINE_REGISTER(PlacementActionMoney);
ENGINE_REGISTER(PlacementActionMusicDisc);
ENGINE_REGISTER(PlacementActionPetFood);
ENGINE_REGISTER(PlacementPictureFrame);

void PlacementAtPoint::Describe(Type<PlacementAtPoint>& type) {
    type.Base<PlacementBase>();
    type.Field("placePos", &PlacementAtPoint::placePos);
}

bool PlacementAtPoint::HasRoomFor(ItemBase& item) {
    return !objectContainer->HasItemsInside() && PlacementBase::CanInteractWith(item);
}

void PlacementActionCreditCard::Describe(Type<PlacementActionCreditCard>& type) {
    type.Base<PlacementAtPoint>();
    type.Field("cardOnPlacedRotation", &PlacementActionCreditCard::cardOnPlacedRotation);
    type.Field("cardDrawSize", &PlacementActionCreditCard::cardDrawSize);
}

void PlacementActionCreditCard::OnCreate() {
    PlacementAtPoint::OnCreate();
    objectContainer->OnItemPlaced.Add(this, &PlacementActionCreditCard::OnCardPlaced);
    objectContainer->OnItemRemoved.Add(this, &PlacementActionCreditCard::OnCardRemoved);
}

bool PlacementActionCreditCard::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionCreditCardProvider>() && HasRoomFor(item);
}

void PlacementActionCreditCard::OnCardPlaced(ItemBase& card) {
    const auto* provider = card.GetActionOfType<ActionCreditCardProvider>();
    if (!provider) return;
    SpriteRenderer& visual = provider->CardVisual();
    insertedCard = &card;
    originalRotation = visual.GetEntity().EulerAngles();
    originalCardDrawSize = visual.Size();
    visual.GetEntity().SetEulerAngles(cardOnPlacedRotation);
    if (cardDrawSize) visual.SetSize(*cardDrawSize);
    card.SetDisableState(ItemDisableType::DisableInteractions);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_AtmCardInsert, Position());
}

void PlacementActionCreditCard::OnCardRemoved(ItemBase& card) {
    card.EnableItem();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_AtmCardTakeOut, Position());
    if (std::exchange(insertedCard, nullptr) != &card) return;
    SpriteRenderer& visual = card.GetActionOfType<ActionCreditCardProvider>()->CardVisual();
    visual.GetEntity().SetEulerAngles(originalRotation);
    visual.SetSize(originalCardDrawSize);
}

bool PlacementActionMoney::CanInteractWith(ItemBase& item) {
    return HasRoomFor(item) && item.HasActionOfType<ActionMoneyProvider>();
}

void PlacementActionMoney::StartAction(ItemBase& item) {
    PlacementAtPoint::StartAction(item);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_AtmCardInsert, Position());
}

bool PlacementActionMusicDisc::CanInteractWith(ItemBase& item) {
    return HasRoomFor(item) && item.HasActionOfType<ActionMusicDisc>();
}

void PlacementActionMusicDisc::OnCreate() {
    PlacementAtPoint::OnCreate();
    objectContainer->OnItemPlacementStart.Add(this, [this](ItemBase& disc, bool) {
        disc.DropStackedItems();
        beforeInsertion = disc.GetDisableState();
        disc.SetDisableState(ItemDisableType::DisableInteractions);
    });
    objectContainer->OnItemRemoved.Add(this, [this](ItemBase& disc) { disc.RestoreDisableState(beforeInsertion); });
}

void PlacementActionPetFood::Describe(Type<PlacementActionPetFood>& type) {
    type.Base<PlacementAtPoint>();
    type.Field("petAnimController", &PlacementActionPetFood::petAnimController).Wire(Wiring::Nearby).Required();
}

void PlacementActionPetFood::OnStart() { OnItemPlaced.Add(this, &PlacementActionPetFood::Eat); }

bool PlacementActionPetFood::CanInteractWith(ItemBase& item) {
    const bool isEating = petAnimController->GetAnimationName(PET_EAT_TRACK) == PET_EAT_ANIMATION;
    return item.HasActionOfType<ActionPetFoodProvider>() && !isEating && HasRoomFor(item);
}

void PlacementActionPetFood::Eat(ItemBase& food) {
    if (const auto& crumbs = food.GetActionOfType<ActionPetFoodProvider>()->GetFoodOnEatParticles()) {
        crumbs.Instantiate({.parent = &PlacePos(), .position = PlacePos().Position(), .rotation = Quat(1, 0, 0, 0)});
    }
    Tween::Scale(food.GetEntity(), Vec3(0), 0.1f).OnComplete([&food] { food.DestroyItem(true); });
    petAnimController->SetAnimation(PET_EAT_ANIMATION, PET_EAT_TRACK, true).SetOnComplete(this, [this] {
        petAnimController->SetEmptyAnimation(PET_EAT_TRACK);
    });
}

void PlacementPictureFrame::Describe(Type<PlacementPictureFrame>& type) {
    type.Base<PlacementBase>();
    type.Field("placementPos", &PlacementPictureFrame::placementPos);
}

Vec2 PlacementPictureFrame::GetPlacePos(ItemDraggable&) {
    return (placementPos ? *placementPos : GetEntity()).Position();
}

bool PlacementPictureFrame::CanInteractWith(ItemBase& item) {
    const auto* draggable = dynamic_cast<ItemDraggable*>(&item);
    return draggable && draggable->HasClickActionOfType<ClickViewPicture>() && PlacementBase::CanInteractWith(item);
}

}  // namespace rozized
