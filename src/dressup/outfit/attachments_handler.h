#pragma once

#include "avatar/body/outfit.h"
#include "dressup/outfit/skin_data.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace engine {
class Puppet;
}

namespace rozized {

class AnimationData;
class AttachmentHandlerTempData;
class DressUpCategoriesSettings;
class FlipOnDragController;
class SavableAvatar;

/// The defaults are those of a player's pick.
struct WearOptions {
    bool randomColor = false;
    /// The saved colours to wear the item in.
    const DressUpItemData* record = nullptr;
    bool removeTopSleeves = false;
    /// A top brings a bottom with it, and a bottom a top.
    bool trySetMissingItem = true;
    /// Wear a copy, unless the dress-up screen is open.
    bool cloneItemBase = true;
};

/// An avatar's outfit: at most one item of each category, combined with the skins of its animations into the one skin
/// that its figure shows. The avatar is invisible until it has been dressed.
class AttachmentsHandler : public engine::Component, public IOutfit {
public:
    /// After an avatar's id: the folder of the dress-up screen's unsaved edits.
    static constexpr auto TEMP_DATA = "_tempData";

    static void Describe(engine::Type<AttachmentsHandler>& type);

    // What is worn. The pointers are null when there is no such item.

    const Outfit& SkinsData() const { return skinsData; }
    SkinData* GetSkinData(Category category) const;
    ItemBaseSO* GetDressUpItem(Category category, bool includeConflictingCategories = false) const;
    ItemBaseSO* GetDressUpItem(std::string_view itemID) const;
    bool IsItemSelected(Category category) const { return GetSkinData(category); }
    bool IsItemSelected(std::string_view itemID) const override { return GetDressUpItem(itemID); }

    std::vector<ShownSkin> ShownSkins() const override;

    engine::Puppet& GetPuppet() const { return *skeletonAnimation; }
    const DressUpCategoriesSettings& Settings() const { return *categoriesSettings; }
    /// Null for the avatars of the dress-up screen and the roster.
    SavableAvatar* GetSavableAvatar() const;
    AttachmentHandlerTempData& TempData() const { return *tempData; }

    // Dressing

    /// The player's pick: takes the item off when it is worn already, and else wears it.
    void SetItem(ItemBaseSO* item, const WearOptions& options = {});
    /// Puts the item on, anew if need be.
    void Wear(ItemBaseSO& item, WearOptions options = {});
    /// False when it is not worn. What cannot be taken off stays on.
    bool TryRemoveItem(const ItemBaseSO& item);
    /// Also takes off what conflicts with the category. The caller refreshes.
    void RemoveCurrentItem(Category category);
    void RefreshSkeleton() override;
    /// Starts from an empty outfit.
    void InitSkin();
    /// The changes that `change` makes are shown with one refresh, at its end.
    void Batch(const std::function<void()>& change);

    // Whole outfits

    /// Wears what has been saved for the avatar and lists it in `loadedItems`; false when that is the default clothes.
    bool LoadAvatar(const std::string& avatarID, std::vector<ItemBaseSO*>* loadedItems = nullptr);
    std::vector<WornItem> WearSavedOutfit(const std::string& avatarID) override;
    /// Category::NPC searches the whole catalogue. Null for an unknown id.
    ItemBaseSO* GetItemByID(std::string_view itemID, Category category) const;
    void SetDefaultClothes();
    void SetRandomClothes();
    /// Records an undo step.
    void SaveCurrentItems() const;
    // These two record an undo step first.
    void RandomizeAvatar();
    void RemoveAll();
    void Undo();
    bool TryRemoveDraggableItem(std::string_view itemID) override;

    // Colours

    /// Recolours the selected colour index. Category::NPC stands for the dress-up screen's current category.
    void SetColor(const ColorPalette& palette, Category category, bool updateSkin = true);
    void ResetItemColorToDefault(Category category);
    /// One palette for each colour index, saved as a styling change. `defaultItem` is worn first when the category has
    /// nothing to colour.
    void SetItemColor(Category category, const std::vector<engine::Ref<ColorPalette>>& palettes,
                      const std::string& avatarID, ItemBaseSO* defaultItem = nullptr);
    void SetItemColor(Category category, const ColorPalette& palette, const std::string& avatarID, int colorIndex);

    // Facing

    bool IsFlipped() const override;
    void UpdateFlippedAttachments() override;

    // The skins of animations (IOutfit)

    void UpdateItemSkins(const std::vector<std::string>& skinNames,
                         const std::vector<Category>& excludedCategories) override;
    void UpdateEmotionSkins(const std::vector<std::string>& skinNames,
                            const std::vector<Category>& excludedCategories) override;
    bool AddItemSkin(const std::string& skinName, bool refreshSkeleton,
                     const std::vector<std::string>& previousSkins = {}) override;
    void RemoveItemSkin(const std::string& skinName, bool refreshSkeleton) override;
    void SetDefaultMouthSkin() override;
    void TryEnableCustomMouth(const AnimationData& data) override;

    engine::Event<Category> OnItemAdded;
    /// Raised whenever a category is emptied, even if nothing was worn in it.
    engine::Event<Category> OnItemRemoved;
    engine::Event<> OnItemChanged;
    engine::Event<> OnItemColorChanged;

private:
    struct AnimationSkinsData {
        bool Has(std::string_view skinName) const;

        std::vector<const engine::Skin*> skins;
        std::vector<Category> excluded;
    };

    void OnCreate() override;
    /// For scripts: each worn item with its palettes, as in "hat_cap(red,white)".
    std::string Wearing() const;

    void PutOn(const WardrobeItemPtr& item, const WearOptions& options);
    void Remember(const WardrobeItemPtr& item, bool withoutSleeves);
    void SetLastTop(bool removeSleeves, bool trySetMissingItem);
    void TrySetMissingItem(Category worn);
    void TrySetExtraItems(const ItemBaseSO& item);
    void TrySetEyeshadow(ItemBaseSO& selector, bool tryRemove);

    std::vector<ItemBaseSO*> WearRecords(const std::vector<DressUpItemData>& records);
    void LoadTempData(const std::string& avatarID, const std::vector<DressUpItemData>& alreadyLoaded);
    void SaveRecoloring(SkinData& worn, const std::string& avatarID);

    bool IsExcluded(Category category) const;
    void SetFlippedAttachments(bool flipped);
    const engine::Skin* FindSkin(const std::string& skinName) const;
    void UpdateAnimationSkinsList(AnimationSkinsData& set, const std::vector<std::string>& skinNames,
                                  const std::vector<Category>& excludedCategories);

    engine::Ref<engine::Puppet> skeletonAnimation;
    engine::Ref<DressUpCategoriesSettings> categoriesSettings;
    engine::Ref<FlipOnDragController> flipOnDragController;
    engine::Ref<AttachmentHandlerTempData> tempData;

    Outfit skinsData;
    /// The figure draws with their materials until the next refresh, even after an item has been taken off.
    std::vector<PalettePtr> shownPalettes;
    AnimationSkinsData itemSkinsData;
    AnimationSkinsData emotionSkinsData;
    int batchDepth = 0;
    WardrobeItemPtr lastTopItem;
    WardrobeItemPtr lastBottomItem;
    WardrobeItemPtr customEyeShadow;
    bool sleevesRemoved = false;
};

/// The outfit of a saved avatar.
AttachmentsHandler& OutfitOf(const SavableAvatar& avatar);

}  // namespace rozized
