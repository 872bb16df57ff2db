/*
 * Gives the card slot, the money slot and the disc player their own rules for what they accept and
 * what happens to it. CanInteractWith asks for the marker action and for room. After that, events
 * of objectContainer drive the card and the disc, while money only adds a sound to the normal
 * start. Changes to a card or disc are undone on removal from values kept in members, which hold
 * one item's worth at a time.
 */
#include "actions/markers/marker_placements.h"

#include "actions/markers/marker_actions.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/items_container.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementActionCreditCard);
ENGINE_REGISTER(PlacementActionMoney);
ENGINE_REGISTER(PlacementActionMusicDisc);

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
    // An item without the marker is left as it is, and insertedCard is not pointed at it.
    if (!provider) return;
    SpriteRenderer& visual = provider->CardVisual();
    insertedCard = &card;
    // The card's own look has to be read before the lines below overwrite it, or removal would put
    // back the slot's look.
    originalRotation = visual.GetEntity().EulerAngles();
    originalCardDrawSize = visual.Size();
    visual.GetEntity().SetEulerAngles(cardOnPlacedRotation);
    // Without a configured size the card keeps its own; that size was saved anyway, so removal can
    // set it back in either case.
    if (cardDrawSize) visual.SetSize(*cardDrawSize);
    card.SetDisableState(ItemDisableType::DisableInteractions);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_AtmCardInsert, Position());
}

void PlacementActionCreditCard::OnCardRemoved(ItemBase& card) {
    card.EnableItem();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_AtmCardTakeOut, Position());
    // Forgets the card and compares it in one step, so the saved look goes back only to the card
    // it came from. Such a card had a provider when it was placed, which is why the next line does
    // not test for one.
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
        // Has to be read before the disc is disabled; otherwise the saved state would be the
        // disabled one, and the disc would stay that way after removal.
        beforeInsertion = disc.GetDisableState();
        disc.SetDisableState(ItemDisableType::DisableInteractions);
    });
    // Puts back the state the disc had on arrival, which need not have been fully enabled.
    objectContainer->OnItemRemoved.Add(this, [this](ItemBase& disc) { disc.RestoreDisableState(beforeInsertion); });
}

}  // namespace rozized
