#pragma once

#include "items/model/id_holder_so.h"

namespace rozized {

class ItemDraggable;

/// One item that a gift box holds.
class RewardsItemSO : public engine::Asset {
public:
    static void Describe(engine::Type<RewardsItemSO>& type);

    const std::string& PrefabName() const { return prefabName; }
    /// Null when there is no such item.
    ItemDraggable* RewardItem() const;

private:
    std::string prefabName;
};

/// A gift box and what is packed in it. The second word of its name is the gift's number.
class RewardsContainerSO : public IdHolderSO {
public:
    static void Describe(engine::Type<RewardsContainerSO>& type);

    const std::vector<engine::Ref<RewardsItemSO>>& RewardItems() const { return rewardItems; }
    const std::string& GiftboxPrefabName() const { return giftboxPrefabName; }
    /// Null when there is no such box.
    ItemDraggable* Giftbox() const;
    /// -1, and logged, when the name has none.
    int GetContainerNumber() const;

private:
    void OnValidate(engine::Problems& problems) override;

    std::vector<engine::Ref<RewardsItemSO>> rewardItems;
    std::string giftboxPrefabName;
};

/// The gifts in the order in which the station hands them out.
class RewardsListSO : public IdHoldersContainerSO<RewardsContainerSO> {
public:
    static void Describe(engine::Type<RewardsListSO>& type);

    RewardsContainerSO* GetRewardsContainerByGiftNo(int giftNo) const;
    /// Checks the list against the designers' three lists of numbers, places and item names, and logs what differs.
    void PerformGiftsValidation() const;

private:
    std::string giftNoList;
    std::string giftOrderList;
    std::string giftItemsList;
};

}  // namespace rozized
