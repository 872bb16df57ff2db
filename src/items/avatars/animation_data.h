#pragma once

#include "items/avatars/animation_rule.h"
#include "items/avatars/animation_vocabulary.h"

namespace engine {
class Sprite;
}

namespace rozized {

class ILinkedItem;
class ItemDraggable;
enum class Category;

struct LinkedItemsData {
    static void Describe(engine::Type<LinkedItemsData>& type);

    engine::Template<ILinkedItem> ItemPrefab;
    AnimatedBodyPart AnimateBodyPart = AnimatedBodyPart::LeftArm;
};

struct SkeletonPartData {
    static void Describe(engine::Type<SkeletonPartData>& type);

    SkeletonPartName PartName = SkeletonPartName::ItemRight;
    SkeletonPartAction Action = SkeletonPartAction::BringToFront;
};

using SkeletonPartDataList = std::vector<SkeletonPartData>;

/// One thing that an avatar can do, shared by all avatars (docs/avatars.md).
class AnimationData : public engine::Asset {
public:
    static void Describe(engine::Type<AnimationData>& type);

    bool IsLoopable() const { return CanLoop && TrackName != TrackName::Emote; }
    bool ShowLoopIcon() const { return showLoopIcon; }
    bool ShowFullIcon() const { return showFullIcon; }
    bool CanBeShownInSelection() const;
    bool IsIncompatibleWith(AvatarState state) const;

    bool SkipStartEndAnimation() const;
    bool PersistOnDrag() const;
    bool HoldWithBothHands() const;
    /// The first setting of this class, or null.
    template <class T>
    T* TryGetSettingOfType() const {
        for (const auto& setting : customSettings) {
            if (T* match = setting.As<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    bool HasSettingOfType() const {
        return TryGetSettingOfType<T>() != nullptr;
    }

    bool IsAnimationAvailable(const std::vector<ItemBase*>& heldItems, ItemBase& currentItem) const;
    void ActivateActionsOnStart(ItemBase* item, SavableAvatar& avatar);
    void ActivateActionsOnEnd(ItemBase* item, SavableAvatar& avatar);

    /// Binds the item that this avatar performs the animation with.
    void SetItemBase(engine::Ref<ItemBase> item, const std::string& avatarId);
    ItemBase* GetItemBase(const std::string& avatarId) const;

    int GetSkeletonPartIndex(SkeletonPartName part) const;

    bool CanLoop = false;
    rozized::AnimatedBodyPart AnimatedBodyPart = rozized::AnimatedBodyPart::Upper;
    rozized::TrackName TrackName = rozized::TrackName::Item;
    rozized::AnimationName AnimationName = rozized::AnimationName::None;
    /// Worn items of these categories give way to the animation's skins.
    std::vector<Category> ExcludedCategories;
    std::vector<AvatarState> IncompatibleStates;
    bool SoftFollow = false;
    /// False for a lying pose.
    bool VerticalRotation = true;
    bool VisibleInAnimationSelection = true;
    /// One list for each layer-change event.
    std::vector<SkeletonPartDataList> SkeletonPartData;
    engine::OrderedMap<SkeletonPartName, int> SkeletonPartDictionary;
    /// When there are any, each play takes the clips of one of them.
    std::vector<engine::Ref<AnimationData>> RandomAnimations;
    std::vector<LinkedItemsData> SpawnLinkedItems;
    engine::Ref<engine::Sprite> Icon;
    /// Its clips are this, or this with "_start", "_loop", "_end", "_full" or "_random".
    std::string MainAnimationName;
    std::vector<std::string> SkinNames;

private:
    std::vector<engine::Ref<AnimationConditionBase>> animationConditions;
    std::vector<engine::Ref<AnimationActionBase>> actionsOnStart;
    std::vector<engine::Ref<AnimationActionBase>> actionsOnEnd;
    std::vector<engine::Ref<AnimationSettingBase>> customSettings;
    bool showLoopIcon = false;
    bool showFullIcon = false;

    std::map<std::string, engine::Ref<ItemBase>> avatarItems;
};

/// Held, like any catalogue data, by Ref: a definition that is made at run time may go before its holder.
using AnimationList = std::vector<engine::Ref<AnimationData>>;

/// The first of the definitions with this name, or null.
template <class Definitions>
AnimationData* FindAnimation(const Definitions& definitions, AnimationName name) {
    for (AnimationData* data : definitions) {
        if (data && data->AnimationName == name) return data;
    }
    return nullptr;
}

/// The first of the definitions on this track, or null.
inline AnimationData* FindAnimation(const AnimationList& definitions, TrackName track) {
    const auto found = std::ranges::find(definitions, track, &AnimationData::TrackName);
    return found == definitions.end() ? nullptr : *found;
}

}  // namespace rozized
