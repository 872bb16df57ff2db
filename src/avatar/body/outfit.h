#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/avatars/category.h"
#include "platform/core/event.h"

namespace rozized {

class AnimationData;

/// What an avatar's body asks of the outfit that it wears: the skins that its animations and held items bring, laid
/// over what is worn, the mouth, and the one-sided pictures of its facing. The outfit answers.
class IOutfit {
public:
    static constexpr auto DEFAULT_ITEM_SKIN = "items/item_default";

    virtual ~IOutfit() = default;

    struct ShownSkin {
        std::string name;
        /// Brought by a held item's animation, rather than worn or an emotion's.
        bool fromItem = false;
    };
    /// The skins that make up the figure, in the order in which they are laid over each other.
    virtual std::vector<ShownSkin> ShownSkins() const = 0;
    /// A worn piece that is also an item of its own, whose animations an avatar offers while it wears it.
    struct WornItem {
        std::string itemID;
        std::string assetName;
    };
    /// Wears what has been saved for the avatar, and gives the worn pieces that are items of their own.
    virtual std::vector<WornItem> WearSavedOutfit(const std::string& avatarID) = 0;
    virtual bool IsItemSelected(std::string_view itemID) const = 0;
    /// Takes a worn item off for good and drops it beside the avatar.
    virtual bool TryRemoveDraggableItem(std::string_view itemID) = 0;
    virtual void RefreshSkeleton() = 0;

    // The skins of animations. Those of emotions win over those of items, and both over the outfit; worn items of an
    // excluded category are hidden meanwhile.

    virtual void UpdateItemSkins(const std::vector<std::string>& skinNames,
                                 const std::vector<Category>& excludedCategories) = 0;
    virtual void UpdateEmotionSkins(const std::vector<std::string>& skinNames,
                                    const std::vector<Category>& excludedCategories) = 0;
    /// In place of the default item skin and of `previousSkins`. False when it is there already, or unknown.
    virtual bool AddItemSkin(const std::string& skinName, bool refreshSkeleton,
                             const std::vector<std::string>& previousSkins = {}) = 0;
    virtual void RemoveItemSkin(const std::string& skinName, bool refreshSkeleton) = 0;
    /// Brings the worn mouth back in place of an emotion's.
    virtual void SetDefaultMouthSkin() = 0;
    virtual void TryEnableCustomMouth(const AnimationData& data) = 0;

    // Facing

    virtual bool IsFlipped() const = 0;
    /// Shows the one-sided pictures of the present facing.
    virtual void UpdateFlippedAttachments() = 0;

    /// After every refresh of the figure's skin.
    engine::Event<> OnRefreshed;
};

}  // namespace rozized
