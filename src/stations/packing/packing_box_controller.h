#pragma once

#include "save/components/savable_component.h"

namespace rozized {

class ActionPackingPaperReceive;
class ClickHandler;
class ItemBase;
class ItemDraggable;

struct PackingBoxSaveData {
    static void Describe(engine::Type<PackingBoxSaveData>& type);

    std::string PackedItemId;
};

/// A wrapped gift. The item inside keeps its own record, which only the box names; a tap lets it out.
class PackingBoxController : public engine::Component, public SavesState<PackingBoxSaveData> {
public:
    static void Describe(engine::Type<PackingBoxController>& type);

    /// Takes the item out of the location and into the box.
    void AddGiftItem(ItemBase& item);
    const std::string& PackedItemId() const { return packedItemId; }

protected:
    PackingBoxSaveData CaptureState() override { return {packedItemId}; }
    void RestoreState(const PackingBoxSaveData& state) override;

private:
    void OnCreate() override;
    void Open();
    void Reveal();
    /// Null, and logged, when the record is missing or makes no item.
    ItemDraggable* LoadPackedItem();

    engine::Ref<ItemDraggable> selfItem;
    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<ActionPackingPaperReceive> packingPaperReceive;
    float scaleOutDuration = 0.3f;
    engine::Ease boxScaleOutCurve = engine::Ease::InBack;
    float itemScaleInDuration = 0.4f;
    engine::Ease itemScaleInCurve = engine::Ease::OutBack;
    std::string packedItemId;
    engine::Ref<ItemDraggable> packedItem;
};

}  // namespace rozized
