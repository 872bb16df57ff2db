/*
 * Carries a covering from a dragged paint item to the wall or floor under it. One action drops the
 * paint and the other previews it while the item hovers, and both ask FittingReceiver whether the
 * item below would take the covering. The covering has to be set up first, since without one both
 * refuse the interaction. Growth, sound and the saved record are left to ActionPaintReceive.
 */
#include "home/paint/action_paint_provide.h"

#include "home/paint/action_paint_receive.h"
#include "home/paint/room_surface.h"
#include "items/model/item_base.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionPaintProvide);
ENGINE_REGISTER(ActionProvidePaintPreview);

// The item that brings the paint must have a current state controller, and the receiver must
// accept the covering. Null stands for any refusal, so callers test the pointer alone.
ActionPaintReceive* ActionPaintProvide::FittingReceiver(ItemBase& self, ItemBase& other,
                                                        const RoomSurfaceProperties* paint) {
    if (!paint || !self.CurrentStateController()) return nullptr;
    auto* receiver = other.GetActionOfType<ActionPaintReceive>();
    return receiver && receiver->Accepts(*paint) ? receiver : nullptr;
}

void ActionPaintProvide::Describe(Type<ActionPaintProvide>& type) {
    type.Base<ActionBase>();
    type.Field("surfaceProperties", &ActionPaintProvide::surfaceProperties);
}

// The paint item only lives for one drag, and is never saved.
void ActionPaintProvide::OnStart() { SavableItemLoader::RemoveItemFromList(SelfItem().GetSavableItem()); }

bool ActionPaintProvide::CanInteractWith(ItemBase& item) {
    return FittingReceiver(SelfItem(), item, surfaceProperties) != nullptr;
}

void ActionPaintProvide::StartAction(ItemBase& item) {
    // The check runs again here, so a covering that has been put on since CanInteractWith is not
    // applied twice.
    if (auto* receiver = FittingReceiver(SelfItem(), item, surfaceProperties)) {
        receiver->TryToApplyPaint(*surfaceProperties, Vec2(Position()));
    }
}

std::string ActionPaintProvide::SurfacePropertiesName() const {
    return surfaceProperties ? surfaceProperties->Name() : std::string();
}

void ActionProvidePaintPreview::Describe(Type<ActionProvidePaintPreview>& type) {
    type.Base<ActionBase>();
    type.Field("surfaceProperties", &ActionProvidePaintPreview::surfaceProperties);
    type.Field("thumbnailRenderer", &ActionProvidePaintPreview::thumbnailRenderer).Required();
}

void ActionProvidePaintPreview::SetupPaintPreview(Sprite* thumbnail, RoomSurfaceProperties& properties) {
    if (thumbnail) thumbnailRenderer->SetSprite(thumbnail);
    // Without a palette, or with an empty one, the thumbnail keeps the tint that it had.
    if (properties.ColorPalette && !properties.ColorPalette->ColorsData().empty()) {
        thumbnailRenderer->SetColor(properties.ColorPalette->ColorsData().front().MainColor);
    }
    surfaceProperties = &properties;
}

bool ActionProvidePaintPreview::CanInteractWith(ItemBase& item) {
    return ActionPaintProvide::FittingReceiver(SelfItem(), item, surfaceProperties) != nullptr;
}

void ActionProvidePaintPreview::StartAction(ItemBase& item) {
    if (auto* receiver = item.GetActionOfType<ActionPaintReceive>(); receiver && surfaceProperties) {
        // True makes the growth wait for the receiver's combineAfter, and leaving the wall before
        // then cancels it.
        receiver->PrepareForPreview(*surfaceProperties, GetEntity(), true);
    }
}

void ActionProvidePaintPreview::StopAction(ItemBase& item) {
    if (auto* receiver = item.GetActionOfType<ActionPaintReceive>()) receiver->RemovePreviewAtEndOfFrame();
}

}  // namespace rozized
