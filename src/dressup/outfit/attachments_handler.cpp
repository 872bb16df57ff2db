/*
 * Dresses an avatar by keeping the worn items in skinsData, in the order they were put on, and
 * merging their skins into one for the figure. A pick enters at SetItem, which takes the item off
 * or passes it to Wear. Wear removes what is in the way, appends the item, and is called again for
 * extras, gloves, lenses and missing clothes. These changes run inside Batch, so that nested calls
 * end in a single RefreshSkeleton; RemoveCurrentItem on its own shows nothing until a refresh. The
 * remembered top, bottom, eyeshadow and sleeve state let later changes restore or refit earlier
 * choices.
 */
#include "dressup/outfit/attachments_handler.h"

#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/categories.h"
#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/colors/palettes_manager.h"
#include "dressup/outfit/attachment_handler_temp_data.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

using CategoryExtensions::IsBottomCategory;
using CollectionExtensions::Contains;

ENGINE_REGISTER(AttachmentsHandler);

void AttachmentsHandler::Describe(engine::Type<AttachmentsHandler>& type) {
    using engine::Wiring;
    type.Field("skeletonAnimation", &AttachmentsHandler::skeletonAnimation).Wire(Wiring::Nearby).Required();
    type.Field("categoriesSettings", &AttachmentsHandler::categoriesSettings).Required();
    // The only reference here that is not required, so its users check it for null.
    type.Field("flipOnDragController", &AttachmentsHandler::flipOnDragController).Wire(Wiring::Parents);
    type.Field("AttachmentHandlerTempData", &AttachmentsHandler::tempData).Wire(Wiring::Self).Required();
    type.Method("Wearing", &AttachmentsHandler::Wearing);
}

void AttachmentsHandler::OnCreate() {
    if (flipOnDragController) flipOnDragController->OnFlip.Add(this, &AttachmentsHandler::SetFlippedAttachments);
    // An avatar may have been dressed while it was still inactive.
    if (skinsData.empty()) InitSkin();
}

std::string AttachmentsHandler::Wearing() const {
    std::vector<std::string> items;
    for (const auto& worn : skinsData) {
        std::vector<std::string> palettes;
        for (const auto& [index, palette] : worn->ColorPalettes()) palettes.push_back(palette->PaletteID());
        items.push_back(fmt::format("{}({})", worn->DressUpItem().ItemID(), engine::Join(palettes, ",")));
    }
    return engine::Join(items, " ");
}

SavableAvatar* AttachmentsHandler::GetSavableAvatar() const {
    return GetEntity().GetComponentInParent<SavableAvatar>();
}

// The outfit owns the result, which dangles once the item is taken off or worn anew.
SkinData* AttachmentsHandler::GetSkinData(Category category) const {
    const auto found = std::ranges::find(skinsData, category, &SkinData::GetCategory);
    return found == skinsData.end() ? nullptr : found->get();
}

ItemBaseSO* AttachmentsHandler::GetDressUpItem(Category category, bool includeConflictingCategories) const {
    if (const SkinData* worn = GetSkinData(category)) return &worn->DressUpItem();
    if (!includeConflictingCategories) return nullptr;
    // The nested call leaves the flag off, so the search goes one step and conflicts of conflicts
    // are not followed.
    for (const Category other : categoriesSettings->GetConflictingCategories(category)) {
        if (ItemBaseSO* item = GetDressUpItem(other)) return item;
    }
    return nullptr;
}

ItemBaseSO* AttachmentsHandler::GetDressUpItem(std::string_view itemID) const {
    for (const auto& worn : skinsData) {
        if (worn->DressUpItem().ItemID() == itemID) return &worn->DressUpItem();
    }
    return nullptr;
}

// Full hair is not toggled off: its check comes before TryRemoveItem, so a second pick wears it
// again. For a worn item that cannot be removed TryRemoveItem returns true, so picking it again
// changes nothing.
void AttachmentsHandler::SetItem(ItemBaseSO* item, const WearOptions& options) {
    if (!item) return;
    if (item->Behavior == ItemBaseSO::CustomBehavior::SetDefaultEyeshadow) {
        Batch([&] { TrySetEyeshadow(*item, true); });
    } else if (item->GetCategory() == Category::Hair_Full || !TryRemoveItem(*item)) {
        Wear(*item, options);
    }
}

void AttachmentsHandler::Wear(ItemBaseSO& source, WearOptions options) {
    if (source.Behavior == ItemBaseSO::CustomBehavior::DoNothing) return;
    if (source.Behavior == ItemBaseSO::CustomBehavior::SetDefaultEyeshadow) {
        return Batch([&] { TrySetEyeshadow(source, false); });
    }

    const bool clones = options.cloneItemBase && !IDressUpScreen::Current();
    // Taken before the changes start, because RemoveCurrentItem may drop the outfit entry of this
    // very item.
    const WardrobeItemPtr item = clones ? source.Copy() : source.Share();
    const Category category = item->GetCategory();

    Batch([&] {
        using enum Category;
        if (category == Hair_Full) {
            for (const Category piece : {Hair_Base, Hair_Back, Hair_Main, Hair_Fringe}) RemoveCurrentItem(piece);
        }
        RemoveCurrentItem(category);
        // The old jacket is gone and the new one not yet on, so the sleeve choice is handed to the
        // top explicitly. If sleeves show and the new jacket hides them, the flags are true and
        // false, and the top is worn again without sleeves before the jacket is added.
        if (category == Jacket && item->ShouldRemoveSleeve != sleevesRemoved) {
            SetLastTop(item->ShouldRemoveSleeve, options.trySetMissingItem);
        }
        if (const ItemBaseSO* jacket = GetDressUpItem(Jacket)) options.removeTopSleeves |= jacket->ShouldRemoveSleeve;

        Remember(item, options.removeTopSleeves);
        PutOn(item, options);
        TrySetExtraItems(*item);
        // Gloves take the place of the hands, so they must be later in the outfit than the body.
        if (ItemBaseSO* gloves = GetDressUpItem(Gloves); gloves && category == Body) Wear(*gloves);
        // So must lenses be later than the eyes, in the picture that fits them.
        if (ItemBaseSO* lenses = GetDressUpItem(Iris); lenses && category == Eyes) Wear(*lenses);
        // New eyes may have another shape, so the remembered selector picks its variant again.
        if (category == Eyes && customEyeShadow) TrySetEyeshadow(*customEyeShadow, false);
        if (options.trySetMissingItem) TrySetMissingItem(category);
    });
    // Inside an outer batch, listeners hear this before the figure has been refreshed.
    OnItemAdded.Raise(category);
    OnItemChanged.Raise();
}

void AttachmentsHandler::PutOn(const WardrobeItemPtr& item, const WearOptions& options) {
    if (options.record) PalettesManager::LoadColorPalettes(*item, *options.record);
    // Runs after the saved colours and so overrides them. One palette goes to each index: an item
    // with a ColorsCount of 3 gets the same palette at 0, 1 and 2.
    if (options.randomColor && item->GetCategory() != Category::Body) {
        const ColorPalette* palette = PalettesManager::TryGetRandomColorPalette(*item);
        for (int index = 0; palette && index < item->ColorsCount; ++index) item->SetCustomColorPalette(*palette, index);
    }

    // Lenses are filtered by eye variant; without eyes, or with eyes that name no variant, none of
    // their pictures passes.
    const ItemBaseSO* eyes = GetDressUpItem(Category::Eyes);
    const auto canBeAdded = [&](const AttachmentData& picture) {
        if (options.removeTopSleeves && engine::Contains(picture.AttachmentName, "sleeve")) return false;
        if (item->GetCategory() != Category::Iris) return true;
        return eyes && !eyes->variantID.empty() && picture.IrisVariant() == eyes->variantID;
    };
    auto worn = SkinData::Make(skeletonAnimation->GetRig(), item, canBeAdded);
    if (!worn) return;
    Log::MessageFormat(LogArea::AvatarSkins, "Add SkinData{0} {1}", item->GetCategory(), Colors::lightGreen,
                       item->SkinName);
    // Appended last, so its skin is merged after those already worn; Wear relies on this to
    // reorder gloves and lenses.
    skinsData.push_back(std::move(worn));
}

void AttachmentsHandler::Remember(const WardrobeItemPtr& item, bool withoutSleeves) {
    const Category category = item->GetCategory();
    if (IsBottomCategory(category)) lastBottomItem = item;
    if (category == Category::Top) lastTopItem = item;
    if (category == Category::Top || category == Category::Dresses) sleevesRemoved = withoutSleeves;
}

bool AttachmentsHandler::TryRemoveItem(const ItemBaseSO& item) {
    ItemBaseSO* found = GetDressUpItem(item.ItemID());
    if (!found) return false;
    const Category category = item.GetCategory();
    if (Contains(categoriesSettings->NonRemovableCategories, category)) return true;

    // The captured pointer keeps the item at hand for its extras after its entry is erased.
    Batch([&, worn = found->Share()] {
        RemoveCurrentItem(category);
        // Without the jacket the top is worn again with its sleeves; if none is on, the last one
        // comes back.
        if (category == Category::Jacket) SetLastTop(false, true);
        // Goes by category, so whatever now occupies an extra's place is removed, even if it is
        // another item.
        for (const ItemBaseSO* extra : worn->ExtraItems) RemoveCurrentItem(extra->GetCategory());
    });
    return true;
}

void AttachmentsHandler::RemoveCurrentItem(Category category) {
    // Raised before anything is erased, so a listener still finds the item worn. It names this
    // category alone, even if items of conflicting ones go too.
    OnItemRemoved.Raise(category);
    std::erase_if(skinsData, [&](const auto& worn) {
        if (!Settings().Displaces(category, worn->GetCategory())) return false;
        Log::MessageFormat(LogArea::AvatarSkins, "Remove Skin {0} {1}", category, Colors::lightRed,
                           worn->GetSkin().Name());
        return true;
    });
    if (category != Category::Eyes) return;
    // The lashes go with the eyes, and listeners hear of them twice: once as they go, once more with nothing left.
    RemoveCurrentItem(Category::Eyelashes);
    RemoveCurrentItem(Category::Eyelashes);
}

void AttachmentsHandler::SetLastTop(bool removeSleeves, bool trySetMissingItem) {
    // What is worn comes first: after an undo, the remembered item is no longer the one that the player sees.
    ItemBaseSO* top = GetDressUpItem(Category::Dresses);
    if (!top) top = GetDressUpItem(Category::Top);
    if (!top) top = lastTopItem.get();
    if (top) Wear(*top, {.removeTopSleeves = removeSleeves, .trySetMissingItem = trySetMissingItem});
}

// A bottom without a top brings the last top or a random one; a top over bare legs brings the last
// bottom or random shorts. The Wear in here asks the same question for the new item, and the
// exchange stops because the first item is already worn as its other half.
void AttachmentsHandler::TrySetMissingItem(Category worn) {
    const auto wearLastOrRandom = [&](const WardrobeItemPtr& last, Category category) {
        if (ItemBaseSO* item = last ? last.get() : Settings().GetRandomItem(category)) Wear(*item);
    };
    const auto coversLegs = [](Category category) {
        return IsBottomCategory(category) || category == Category::Rompers;
    };
    if (coversLegs(worn) && !IsItemSelected(Category::Top)) {
        wearLastOrRandom(lastTopItem, Category::Top);
    } else if (worn == Category::Top && std::ranges::none_of(skinsData, coversLegs, &SkinData::GetCategory)) {
        wearLastOrRandom(lastBottomItem, Category::Shorts);
    }
}

void AttachmentsHandler::TrySetExtraItems(const ItemBaseSO& item) {
    for (ItemBaseSO* extra : item.ExtraItems) {
        const Category category = extra->GetCategory();
        // New eyes bring their lashes, but only replace other make-up.
        if (item.GetCategory() == Category::Eyes && category != Category::Eyelashes && !IsItemSelected(category)) {
            continue;
        }
        extra->ResetCustomColorPalette();
        Wear(*extra);
    }
}

void AttachmentsHandler::TrySetEyeshadow(ItemBaseSO& selector, bool tryRemove) {
    const ItemBaseSO* eyes = GetDressUpItem(Category::Eyes);
    if (!eyes) return;
    const auto isWorn = [&](const ItemBaseSO* variant) { return IsItemSelected(variant->ItemID()); };
    const bool takesOff = tryRemove && std::ranges::any_of(selector.ExtraItems, isWorn);

    RemoveCurrentItem(Category::Eyeshadow);
    // Kept even when no variant fits the present eyes, so that Wear can try it again with the next
    // ones.
    customEyeShadow = takesOff ? nullptr : selector.Share();
    if (takesOff) return;
    for (ItemBaseSO* variant : selector.ExtraItems) {
        if (variant->eyesShape == eyes->eyesShape) return Wear(*variant);
    }
}

void AttachmentsHandler::InitSkin() {
    skinsData.clear();
    // Hides the figure until RefreshSkeleton turns the tint white again. The skins of animations
    // stay in their sets.
    skeletonAnimation->GetFigure().tint = engine::Color::Clear();
}

void AttachmentsHandler::Batch(const std::function<void()>& change) {
    ++batchDepth;
    engine::Guard(this, change);
    // Only the outermost batch refreshes: a Wear inside a Wear takes the depth through 1, 2, 1, 0,
    // and the figure changes at 0.
    if (--batchDepth == 0) RefreshSkeleton();
}

std::vector<AttachmentsHandler::ShownSkin> AttachmentsHandler::ShownSkins() const {
    std::vector<ShownSkin> shown;
    for (const auto& worn : skinsData) {
        if (!IsExcluded(worn->GetCategory())) shown.push_back({worn->GetSkin().Name(), false});
    }
    for (const engine::Skin* skin : itemSkinsData.skins) shown.push_back({skin->Name(), true});
    for (const engine::Skin* skin : emotionSkinsData.skins) shown.push_back({skin->Name(), false});
    return shown;
}

void AttachmentsHandler::RefreshSkeleton() {
    engine::Skin combined("custom-skin");
    shownPalettes.clear();
    for (const auto& worn : skinsData) {
        if (IsExcluded(worn->GetCategory())) continue;
        combined.Merge(worn->GetSkin());
        for (const auto& [index, palette] : worn->ColorPalettes()) shownPalettes.push_back(palette);
    }
    // The order matters: animation skins are merged after the clothes, and emotion skins after
    // item skins.
    for (const AnimationSkinsData* set : {&itemSkinsData, &emotionSkinsData}) {
        for (const engine::Skin* skin : set->skins) combined.Merge(*skin);
    }

    engine::Figure& figure = skeletonAnimation->GetFigure();
    figure.SetSkin(std::move(combined));
    figure.tint = engine::Color::White();
    // Must follow SetSkin, because the flip has not yet been applied to the figure's new skin.
    UpdateFlippedAttachments();
    OnRefreshed.Raise();
}

bool AttachmentsHandler::IsFlipped() const { return flipOnDragController && flipOnDragController->IsFlipped(); }

void AttachmentsHandler::UpdateFlippedAttachments() { SetFlippedAttachments(IsFlipped()); }

void AttachmentsHandler::SetFlippedAttachments(bool flipped) {
    for (const auto& worn : skinsData) {
        if (!IsExcluded(worn->GetCategory())) worn->FlipRecords().Show(skeletonAnimation->GetFigure(), flipped);
    }
}

AttachmentsHandler& OutfitOf(const SavableAvatar& avatar) {
    // Throws std::bad_cast if the avatar's outfit is of another class.
    return dynamic_cast<AttachmentsHandler&>(avatar.GetOutfit());
}

}  // namespace rozized
