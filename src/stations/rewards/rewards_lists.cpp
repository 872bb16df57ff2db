/*
 * Holds the reward assets: single items, the gift boxes that pack them, and the ordered list of
 * boxes. Items and boxes are stored as prefab names and resolved when asked for, while a box's
 * gift number is parsed out of its asset name. The list finds a box by that number and can compare
 * itself with three space-separated texts, reporting differences only to the log.
 */
#include "stations/rewards/rewards_lists.h"

#include <charconv>

#include "foundation/logging/log.h"
#include "items/drag/item_draggable.h"
#include "items/saving/savable_item_loader.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RewardsItemSO);
ENGINE_REGISTER(RewardsContainerSO);
ENGINE_REGISTER(RewardsListSO);

namespace {

ItemDraggable* LoadDraggable(const std::string& prefabName) {
    return AssetsBundleWrapper::LoadAssetNow<ItemDraggable>(SavableItemLoader::GetPrefabPath(prefabName),
                                                            AssetBundleNames::Items);
}

// Accepts a word only if all of it is a number that fits an int: "12" gives 12, while "12a" fails
// because parsing stops before the end. A leading minus is accepted, a leading plus is not.
std::optional<int> ParseInt(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

}  // namespace

void RewardsItemSO::Describe(Type<RewardsItemSO>& type) {
    type.Field("prefabName", &RewardsItemSO::prefabName).Required();
}

ItemDraggable* RewardsItemSO::RewardItem() const { return Template<ItemDraggable>(prefabName).Get(); }

void RewardsContainerSO::Describe(Type<RewardsContainerSO>& type) {
    type.Base<IdHolderSO>();
    type.Field("rewardItems", &RewardsContainerSO::rewardItems);
    type.Field("giftboxPrefabName", &RewardsContainerSO::giftboxPrefabName).Required();
}

ItemDraggable* RewardsContainerSO::Giftbox() const { return LoadDraggable(giftboxPrefabName); }

// Takes the second space-separated word of the asset name, so "Gift 12 Robot" gives 12. Renaming
// an asset can therefore change its gift number.
int RewardsContainerSO::GetContainerNumber() const {
    const std::vector<std::string> words = Split(Name(), ' ');
    if (words.size() < 2) {
        Log::Error("Container " + Name() + " doesn't have a gift number!");
        return -1;
    }
    if (const std::optional<int> number = ParseInt(words[1])) return *number;
    Log::Error("Container " + Name() + " doesn't have a valid gift number!");
    return -1;
}

void RewardsContainerSO::OnValidate(Problems& problems) {
    if (!Template<ItemDraggable>(giftboxPrefabName)) {
        problems.Report(fmt::format("'{}' names no gift box '{}'", Name(), giftboxPrefabName));
    }
    // Empty entries are passed over; only a name that leads to no item is reported.
    for (const RewardsItemSO* item : rewardItems) {
        if (item && !Template<ItemDraggable>(item->PrefabName())) {
            problems.Report(fmt::format("'{}' names no item '{}'", Name(), item->PrefabName()));
        }
    }
}

void RewardsListSO::Describe(Type<RewardsListSO>& type) {
    type.Base<IdHoldersContainerSO<RewardsContainerSO>>();
    type.Field("giftNoList", &RewardsListSO::giftNoList);
    type.Field("giftOrderList", &RewardsListSO::giftOrderList);
    type.Field("giftItemsList", &RewardsListSO::giftItemsList);
}

// The first match wins if two containers share a number. The names are parsed anew on each call,
// so a container without a valid number logs an error whenever the search passes it.
RewardsContainerSO* RewardsListSO::GetRewardsContainerByGiftNo(int giftNo) const {
    for (RewardsContainerSO* container : Items()) {
        if (container && container->GetContainerNumber() == giftNo) return container;
    }
    return nullptr;
}

// Entry i of the three texts describes one gift. With numbers "3 1", orders "1 2" and items "Robot
// Car", gift 3 must stand first and hold an item with "Robot" in its prefab name, and gift 1 must
// stand second and hold a "Car".
void RewardsListSO::PerformGiftsValidation() const {
    const std::vector<std::string> numbers = Split(giftNoList, ' ');
    const std::vector<std::string> orders = Split(giftOrderList, ' ');
    const std::vector<std::string> texts = Split(giftItemsList, ' ');
    if (numbers.size() != orders.size() || numbers.size() != texts.size()) {
        return Log::Error("Gift lists have different lengths!");
    }
    const auto& containers = Items();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A dash in place of an order leaves the gift out of the check.
        if (orders[i] == "-" || texts[i].empty()) continue;
        const std::optional<int> number = ParseInt(numbers[i]);
        // An unreadable number or order, or an unknown gift, ends the whole check here, whereas a
        // wrong place or a missing item is logged and the loop goes on. The logged position counts
        // from 1.
        if (!number) return Log::ErrorFormat("Gift No. {0} is not a number!", i + 1);
        const std::optional<int> order = ParseInt(orders[i]);
        if (!order) return Log::ErrorFormat("Gift Order {0} is not a number!", i + 1);
        RewardsContainerSO* container = GetRewardsContainerByGiftNo(*number);
        if (!container) return Log::ErrorFormat("Gift No. {0} not found in Rewards List!", i + 1);

        // An order below 1 names no place in the list, like one beyond its end.
        if (*order > static_cast<int>(containers.size()) || *order < 1) {
            Log::ErrorFormat("Gift Order {0} is higher than rewards list length!", *order);
        } else if (containers[*order - 1].Get() != container) {
            const auto found = std::ranges::find(containers, Ref<RewardsContainerSO>(container));
            const int actual = found == containers.end() ? -1 : static_cast<int>(found - containers.begin());
            // Orders count from 1 and indices from 0, so a gift with order 3 is expected at index
            // 2.
            Log::Error(Log::FormatString("Gift No {0} doesn't match container order!", {*number}) +
                       Log::FormatString(" Expected index: {0} | Actual: {1}", {*order - 1, actual}));
        }

        const auto& items = container->RewardItems();
        // Part of the prefab name is enough, and one matching item settles it.
        const bool found = std::ranges::any_of(
            items, [&](const RewardsItemSO* item) { return item && Contains(item->PrefabName(), texts[i]); });
        if (found) {
            Log::Message("Item: " + texts[i] + " found in " + container->Name());
        } else {
            Log::ErrorFormat("Item {0} not found in container {1}! | Gift No: {2}", texts[i], container->Name(),
                             *number);
        }
    }
}

}  // namespace rozized
