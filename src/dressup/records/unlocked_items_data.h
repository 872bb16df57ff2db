#pragma once

#include "platform/reflect/type.h"

namespace rozized {

/// The styling items of the world that have become part of the dress-up catalogue.
struct UnlockedItemsData {
    static void Describe(engine::Type<UnlockedItemsData>& type);

    static UnlockedItemsData LoadUnlockedItems();
    static void SaveUnlockedItems(std::vector<std::string> unlockedItems);

    std::vector<std::string> unlockedItems;
};

}  // namespace rozized
