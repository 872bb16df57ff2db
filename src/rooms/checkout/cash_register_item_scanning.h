#pragma once

#include "platform/engine.h"

namespace rozized {

class ItemBase;
class ItemSpriteRenderersClone;

/// The till's scanner: beeps, lights up and shows a copy of the scanned item on its screen for a moment.
class CashRegisterItemScanning : public engine::Component {
public:
    static void Describe(engine::Type<CashRegisterItemScanning>& type);

    void ScanItem(ItemBase& item);

private:
    void OnCreate() override;
    void ShowDefaultScreen(bool show);

    engine::Ref<engine::Entity> parent;
    engine::Vec3 posOffset{};
    engine::Vec2 maxItemVisualSize{1.5f, 1.5f};
    float autoDestroyScanVisual = 1.2f;
    float scanLightDuration = 0.3f;
    engine::Ref<engine::Entity> defaultScreenRenderer, itemScreenRenderer, scannedItemLightRenderer;

    engine::Ref<ItemSpriteRenderersClone> itemClone;
    engine::Tween lightOff;
};

}  // namespace rozized
