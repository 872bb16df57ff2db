/*
 * Changes the palette of items that the avatar wears, looked up by category. SetColor, also used
 * to go back to an item's default palette, changes the look alone, while both SetItemColor
 * overloads end in SaveRecoloring, which redraws, stores the item as a styling change and notifies
 * listeners.
 */
#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_styling_data_manager.h"

namespace rozized {

void AttachmentsHandler::SetColor(const ColorPalette& palette, Category category, bool updateSkin) {
    const IDressUpScreen* screen = IDressUpScreen::Current();
    // Category::NPC means the category that the screen has open.
    if (category == Category::NPC && screen) category = screen->CurrentCategory();
    SkinData* worn = GetSkinData(category);
    if (!worn || !worn->HasColoredAttachments()) return;

    worn->SetColorPalette(palette, screen ? screen->SelectedColorIndex() : 0);
    if (updateSkin) RefreshSkeleton();
}

void AttachmentsHandler::ResetItemColorToDefault(Category category) {
    const ItemBaseSO* item = GetDressUpItem(category);
    if (const ColorPalette* palette = item ? item->GetDefaultColorPalette() : nullptr) SetColor(*palette, category);
}

void AttachmentsHandler::SetItemColor(Category category, const std::vector<engine::Ref<ColorPalette>>& palettes,
                                      const std::string& avatarID, ItemBaseSO* defaultItem) {
    SkinData* worn = GetSkinData(category);
    if (!worn || !worn->HasColoredAttachments()) {
        if (!defaultItem) return;
        Wear(*defaultItem);
        // Looked up again because Wear has changed the outfit; null here means that the item did
        // not go on.
        worn = GetSkinData(category);
        if (!worn) return;
    }
    for (int index = 0; index < std::ssize(palettes); ++index) {
        // A null palette leaves the colour at its index as it was: {A, null, B} sets colours 0 and
        // 2.
        if (palettes[index]) worn->SetColorPalette(*palettes[index], index);
    }
    SaveRecoloring(*worn, avatarID);
}

void AttachmentsHandler::SetItemColor(Category category, const ColorPalette& palette, const std::string& avatarID,
                                      int colorIndex) {
    SkinData* worn = GetSkinData(category);
    if (!worn || !worn->HasColoredAttachments()) return;
    worn->SetColorPalette(palette, colorIndex);
    SaveRecoloring(*worn, avatarID);
}

void AttachmentsHandler::SaveRecoloring(SkinData& worn, const std::string& avatarID) {
    RefreshSkeleton();
    AvatarStylingDataManager::SaveAddedDressUpItem(avatarID, worn.DressUpItem());
    OnItemColorChanged.Raise();
}

}  // namespace rozized
