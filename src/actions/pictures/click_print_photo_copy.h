#pragma once

#include "actions/spawn/spawn_area_info.h"
#include "items/model/click_action_base.h"

namespace rozized {

class ItemDraggable;
class PhotoFileInfoSO;

/// What the printer does to show that it prints.
class IPrinterEffects {
public:
    virtual ~IPrinterEffects() = default;
    virtual void AnimatePrinter() = 0;
};

/// A printer's button. Prints take the slot's numbered names in turn, and each replaces the earlier one of its name.
class ClickPrintPhotoCopy : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickPrintPhotoCopy>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override {}

    engine::Event<> OnPhotoPrintFinish;

private:
    engine::Ref<PhotoFileInfoSO> printPhotoFileInfo;
    engine::Ref<IPrinterEffects> printerEffects;
    engine::Template<ItemDraggable> itemPrefab;
    SpawnAreaInfo spawnOriginInfo, spawnTargetInfo;
};

}  // namespace rozized
