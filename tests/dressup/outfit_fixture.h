#pragma once

#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/colors/palettes_manager.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_styling_data_manager.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/puppet.h"
#include "support/engine_test.h"

namespace rozized {

/// While one of these exists, the outfit model behaves as on the dress-up screen.
struct FakeDressUpScreen final : engine::Object, IDressUpScreen {
    /// Opens as the screen does: the catalogue's entries, which are worn as they are and outlast the engine, forget
    /// the colours tried on them before.
    FakeDressUpScreen() {
        Answer(*this);
        AvatarStylingDataManager::CategoriesData().ResetCustomColorPalettes();
    }

    Category CurrentCategory() const override { return category; }
    int SelectedColorIndex() const override { return colorIndex; }
    IHeightSlider* HeightController() const override { return nullptr; }
    void OnUndoStepRecorded() override { ++undoSteps; }
    void OnOutfitRandomized() override {}
    void OnOutfitUndone() override {}

    Category category = Category::Top;
    int colorIndex = 0;
    int undoSteps = 0;
};

/// Dresses figures from the shipped wardrobe and reads back what they would draw.
class OutfitTest : public engine::EngineTest {
protected:
    static AttachmentsHandler& NewAvatar() { return Spawn<AttachmentsHandler>("extends: AvatarFigure"); }
    static AttachmentsHandler& Wearing(std::initializer_list<const char*> ids) {
        AttachmentsHandler& avatar = NewAvatar();
        for (const char* id : ids) avatar.SetItem(&Entry(id), {.trySetMissingItem = false});
        return avatar;
    }

    static ItemBaseSO& Entry(std::string_view id) { return engine::Assets::Get<ItemBaseSO>(id); }
    static ColorPalette& Palette(std::string_view id) { return engine::Assets::Get<ColorPalette>(id); }
    static engine::Color MainColor(std::string_view id) { return Palette(id).BaseColorData().MainColor; }

    static std::vector<std::string> WornIds(const AttachmentsHandler& avatar) {
        std::vector<std::string> ids;
        for (const auto& worn : avatar.SkinsData()) ids.push_back(worn->DressUpItem().ItemID());
        return ids;
    }
    /// The last piece of the sprite's name; empty when the slot draws nothing.
    static std::string Picture(const AttachmentsHandler& avatar, std::string_view slot) {
        const engine::Attachment* shown = avatar.GetPuppet().GetFigure().FindSlot(slot)->Shown();
        return shown && shown->sprite ? engine::files::Stem(shown->sprite->Name()) : "";
    }
    static engine::Color Tint(const AttachmentsHandler& avatar, std::string_view slot) {
        const engine::Attachment* shown = avatar.GetPuppet().GetFigure().FindSlot(slot)->Shown();
        if (!shown) throw engine::MissingReference();
        return shown->material->GetColor(ColorPalette::TOP_COLOR_NAME);
    }
};

}  // namespace rozized
