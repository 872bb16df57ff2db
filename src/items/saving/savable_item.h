#pragma once

#include "items/model/item_record.h"
#include "items/saving/savable_static_container.h"

namespace rozized {

class OrderController;
class PlacementBase;

/// The savable part of a loose item, which is made anew from its template on every visit.
class SavableItem : public SavableStaticContainer, public IItemRecord {
public:
    static constexpr const char* AVATAR_PREFAB_NAME = SavableItemData::AVATAR_PREFAB_NAME;

    static void Describe(engine::Type<SavableItem>& type);

    /// The name of its template, unless content gives another.
    const std::string& PrefabName() const override { return prefabName; }
    const std::string& InstanceID() const override { return SavableStaticItem::InstanceID(); }
    bool TryResetItemIDToNull() override { return SavableStaticItem::TryResetItemIDToNull(); }
    bool IsAvatar() const { return IsAvatarTemplate(prefabName); }
    ItemBase* GetItemBase() const { return itemBase; }
    OrderController* GetOrderController() const { return orderController; }
    bool IsInsideOtherObject() const { return CurrentContainer() != nullptr; }
    ItemsContainer* CurrentContainer() const;

    void SaveData(bool mirrorLocalPosition = false) override;
    void SaveData(const SavableItemData& data);
    bool IsObjectHasChanges() override;
    /// The item as it is now. Writes the records of the items inside on its way.
    SavableItemData GetSavableItemData();
    /// The same as the file has it: mirrored when asked, and inside a portal from another location.
    SavableItemData GetDataToWrite(bool mirror = false);
    /// For an item that leaves the game for good.
    void DeleteData() override;
    void LeaveLoadedItems() override;
    /// Puts an item that is in the air back where it last rested.
    virtual void TrySetLastValidPosition();

    virtual void OnLoaded(const SavableItemData& data);
    /// After a load has put it onto that placement of a container.
    virtual void OnRestoredOnto(PlacementBase& /*placement*/) {}
    bool IsFixedObject() const override { return false; }
    /// Brings a record's position back inside the location when it is not a number or lies far outside, as a
    /// damaged file may leave it; a position inside another object goes to that object's pivot.
    static void KeepPositionOnTheMap(SavableItemData& data);
    engine::Task<> LoadContainerItems(SavableItemData data);
    bool IsLoaded() const { return loadedData.has_value(); }
    /// Stays true when that load has failed.
    bool IsLoadingContainerItems() const { return loadingContainerItems; }
    const std::optional<SavableItemData>& LoadedData() const { return loadedData; }

protected:
    void OnWire() override;
    void OnCreate() override;
    void OnIdChanged() override;
    std::string RecordPath() const override;

private:
    bool IsInPortalFromOtherScene() const;

    std::string prefabName;
    engine::Ref<OrderController> orderController;
    engine::Ref<ItemBase> itemBase;
    std::optional<SavableItemData> loadedData;
    bool loadingContainerItems = false;
};

}  // namespace rozized
