/*
 * Moves a make-up shade from a pan to a brush and from the brush to an avatar. The brush has two
 * sides: ActionMakeupBrushItemReceive stores the piece and palette of the last accepted pan, and
 * ActionMakeupBrushProvide offers them to whatever the brush touches next.
 * ActionDressUpBrushReceive then puts the piece on and colours it. Using the brush does not empty
 * it, so one load serves until another pan replaces it.
 */
#include "actions/styling/makeup_brush_actions.h"

#include "actions/styling/dress_up_actions.h"
#include "actions/tap/click_closable_container.h"
#include "dressup/outfit/attachments_handler.h"
#include "foundation/helpers/collection_extensions.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(ActionMakeupBrushItemProvide);

void ActionMakeupBrushItemProvide::Describe(engine::Type<ActionMakeupBrushItemProvide>& type) {
    type.Base<StylingToolAction>();
    type.Field("dressUpItem", &ActionMakeupBrushItemProvide::dressUpItem).Required();
    type.Field("palette", &ActionMakeupBrushItemProvide::palette).Required();
    type.Field("container", &ActionMakeupBrushItemProvide::container).Wire(engine::Wiring::Nearby);
}

// The pan does not look at the item that asks. The brush's receiver calls this as well, so a
// closed lid stops both sides.
bool ActionMakeupBrushItemProvide::CanInteractWith(ItemBase&) { return !container || container->IsOpen(); }

ENGINE_REGISTER(ActionMakeupBrushItemReceive);

void ActionMakeupBrushItemReceive::Describe(engine::Type<ActionMakeupBrushItemReceive>& type) {
    type.Base<ActionBase>();
    type.Field("receivingItemCategories", &ActionMakeupBrushItemReceive::receivingItemCategories).Required();
    type.Field("colorSpriteRenderer", &ActionMakeupBrushItemReceive::colorSpriteRenderer);
}

void ActionMakeupBrushItemReceive::OnCreate() {
    ActionBase::OnCreate();
    // Hides the tip until SetupItem gives it a colour.
    if (colorSpriteRenderer) colorSpriteRenderer->SetAlpha(0);
}

bool ActionMakeupBrushItemReceive::CanInteractWith(ItemBase& item) {
    auto* pan = item.GetActionOfType<ActionMakeupBrushItemProvide>();
    return pan && pan->CanInteractWith(*selfItem);
}

void ActionMakeupBrushItemReceive::StartAction(ItemBase& item) {
    if (auto* pan = item.GetActionOfType<ActionMakeupBrushItemProvide>()) SetupItem(pan->DressUpItem(), pan->Palette());
}

void ActionMakeupBrushItemReceive::SetupItem(ItemBaseSO* item, ColorPalette* newPalette) {
    // Piece and palette are accepted together or not at all, so a brush with a piece also has a
    // palette. A refused pan leaves the earlier shade in place.
    if (!item || !newPalette || !CollectionExtensions::Contains(receivingItemCategories, item->GetCategory())) return;
    dressUpItem = item;
    palette = newPalette;
    // Full alpha undoes the hiding done in OnCreate, whatever alpha the palette's colour has.
    if (colorSpriteRenderer) colorSpriteRenderer->SetColor(palette->BaseColorData().MainColor.WithAlpha(1));
}

ENGINE_REGISTER(ActionMakeupBrushProvide);

void ActionMakeupBrushProvide::Describe(engine::Type<ActionMakeupBrushProvide>& type) {
    type.Base<StylingToolAction>();
    type.Field("brushItemReceiver", &ActionMakeupBrushProvide::brushItemReceiver)
        .Wire(engine::Wiring::Nearby)
        .Required();
}

bool ActionMakeupBrushProvide::CanInteractWith(ItemBase& item) {
    // An unloaded brush has nothing to offer, so it interacts with no one.
    return brushItemReceiver->DressUpItem() && IsCarriedOver<ActionDressUpItemReceive>(item);
}

ENGINE_REGISTER(ActionDressUpBrushReceive);

bool ActionDressUpBrushReceive::CanInteractWith(ItemBase& item) {
    const auto* brush = item.GetActionOfType<ActionMakeupBrushProvide>();
    // An avatar can be an item too, and is turned away as a source even if it has the provider
    // action.
    return brush && !item.IsAvatar() && brush->BrushItemReceiver().DressUpItem();
}

void ActionDressUpBrushReceive::StartAction(ItemBase& item) {
    // Repeats the check because both the action and the loaded piece are dereferenced below
    // without a test.
    if (!CanInteractWith(item)) return;
    auto& brush = *item.GetActionOfType<ActionMakeupBrushProvide>();
    ItemBaseSO& piece = *brush.BrushItemReceiver().DressUpItem();
    AddDressUpItem(piece, brush.BrushItemReceiver().Palette());
    brush.TrackOnce([&] { TrackOnceHelper::SendAnalytics(piece.GetCategory()); });
}

void ActionDressUpBrushReceive::AddDressUpItem(ItemBaseSO& item, ColorPalette* palette) {
    if (!ContainsCategory(item.GetCategory())) return;
    // The result is ignored on purpose: a piece that is already worn still takes the new shade.
    // Wearing comes first so that the category has something to colour.
    WearIfNew(item);
    attachmentsHandler->SetItemColor(item.GetCategory(), {palette}, selfItem->ItemID());
}

}  // namespace rozized
