#pragma once

#include "home/paint/room_surface.h"
#include "items/model/action_base.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace rozized {

class ActionPaintReceive;

/// What a paint item brings: a wall or floor that it is dropped on takes this covering.
class ActionPaintProvide : public ActionBase, public IItemsName {
public:
    static void Describe(engine::Type<ActionPaintProvide>& type);

    /// The receiver that would take this paint, or null.
    static ActionPaintReceive* FittingReceiver(ItemBase& self, ItemBase& other, const RoomSurfaceProperties* paint);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}

    void SetupPaint(RoomSurfaceProperties& properties) { surfaceProperties = &properties; }
    RoomSurfaceProperties* GetRoomSurfaceProperties() const { return surfaceProperties; }
    /// Empty without a paint.
    std::string SurfacePropertiesName() const;
    /// A paint item is known by the covering that it brings.
    std::string ItemsName() const override { return SurfacePropertiesName(); }

private:
    void OnStart() override;

    engine::Ref<RoomSurfaceProperties> surfaceProperties;
};

/// While a paint item is held over a wall or floor that would take it, the new covering grows over the old one.
class ActionProvidePaintPreview : public ActionBase {
public:
    static void Describe(engine::Type<ActionProvidePaintPreview>& type);

    void SetupPaintPreview(engine::Sprite* thumbnail, RoomSurfaceProperties& properties);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

private:
    engine::Ref<RoomSurfaceProperties> surfaceProperties;
    engine::Ref<engine::SpriteRenderer> thumbnailRenderer;
};

}  // namespace rozized
