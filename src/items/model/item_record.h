#pragma once

#include <string>

namespace rozized {

/// The record that keeps an item from one visit to the next, as the item asks it. The saving's SavableItem answers.
class IItemRecord {
public:
    virtual ~IItemRecord() = default;

    /// The name of the template that the item is made anew from.
    virtual const std::string& PrefabName() const = 0;
    /// Draws an id when the item has none yet.
    virtual const std::string& InstanceID() const = 0;
    /// False when there neither was nor is an id.
    virtual bool TryResetItemIDToNull() = 0;
    /// For an item that leaves the game for good.
    virtual void DeleteData() = 0;
    /// From now on no save of the location names the item.
    virtual void LeaveLoadedItems() = 0;
};

}  // namespace rozized
