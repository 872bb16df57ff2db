/*
 * Checks the wardrobe data by putting it to use: entries are worn on an avatar, drawn as icons and
 * asked for their palettes, and the preset avatars are loaded whole. The loops put the entry's id
 * or the preset's name in the trace, so that a failure says which one broke. A test that changes
 * shared state, such as a picture's material or the static palette switch, has to put the old
 * value back.
 */
#include <set>

#include "avatar/saving/avatars_height_data.h"
#include "dressup/catalogue/preset_avatar.h"
#include "dressup/color_tools/colors_controller.h"
#include "dressup/icons/dress_up_icon.h"
#include "dressup/outfit_fixture.h"
#include "platform/render/material.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace rozized {
namespace {

using namespace testing;
class WardrobeTest : public OutfitTest {
protected:
    /// Gives a picture of an entry a material of its own until the test ends: the entries are shared by every test.
    void LendMaterial(AttachmentData& picture, engine::Material& material) {
        lent.emplace_back(&picture, picture.Icon.IconMaterial);
        picture.Icon.IconMaterial = &material;
    }
    void TearDown() override {
        // The materials go back before the base fixture is torn down, and also after a failed
        // assertion, since TearDown still runs then.
        for (auto& [picture, before] : lent) picture->Icon.IconMaterial = before;
        OutfitTest::TearDown();
    }

private:
    std::vector<std::pair<AttachmentData*, engine::Ref<engine::Material>>> lent;
};

// Names the sprites in the figure's slot order and passes over slots that show nothing or have no
// sprite. The order is part of the result when two lists are compared.
std::vector<std::string> ShownSprites(const AttachmentsHandler& avatar) {
    std::vector<std::string> names;
    for (const engine::Slot& slot : avatar.GetPuppet().GetFigure().Slots()) {
        if (slot.Shown() && slot.Shown()->sprite) names.push_back(slot.Shown()->sprite->Name());
    }
    return names;
}

TEST_F(WardrobeTest, EveryEntryShowsItsPicturesAndHasColoursThatCanBeSavedAndOffered) {
    for (ItemBaseSO* entry : engine::Assets::All<ItemBaseSO>("data/wardrobe")) {
        SCOPED_TRACE(entry->ItemID());
        AttachmentsHandler& avatar = Wearing({"body_button", "eyes_round"});
        avatar.Wear(*entry, {.trySetMissingItem = false});
        for (const AttachmentData& picture : entry->AttachmentsData) {
            // Only icon parts that are not custom icons have to turn up on the avatar.
            if (!picture.IsIconPart || picture.IsCustomIcon) continue;
            EXPECT_THAT(ShownSprites(avatar), Contains(picture.sprite->Name()));
        }
        // An entry without colours passes without a palette being drawn; one with colours must
        // have a palette to draw.
        EXPECT_TRUE(entry->ColorsCount == 0 || PalettesManager::TryGetRandomColorPalette(*entry));
        ASSERT_EQ(std::ssize(entry->DefaultColorPalettes()), entry->ColorsCount);
        for (const DefaultColorPaletteData& color : entry->DefaultColorPalettes()) {
            EXPECT_NE(PalettesManager::PalettesData().GetColorPalette(color.Palette->PaletteID()), nullptr);
        }
    }
}

TEST_F(WardrobeTest, AnEntryWithPalettesOfItsOwnOffersOnlyThemUnlessTheCheatShowsAll) {
    const auto offered = [](std::string_view id) {
        std::vector<std::string> names;
        for (const ColorPalette* palette :
             ColorsController::OfferedPalettes(Entry(id), PalettesManager::PalettesData()))
            names.push_back(palette->Name());
        return names;
    };
    const std::vector<std::string> all = offered("top_plain");
    EXPECT_THAT(all, Contains("gold"));
    EXPECT_THAT(offered("pants_jeans"), ElementsAre("denim", "navy", "sky", "black", "grey"));
    ColorsController::offerAllPalettes = true;
    EXPECT_EQ(offered("pants_jeans"), all);
    // The switch is static and would leak into later tests. The check above is an EXPECT, so this
    // line is reached even when it fails.
    ColorsController::offerAllPalettes = false;
}

TEST_F(WardrobeTest, EveryIconFitsItsFrameAndReusesItsParts) {
    auto& icon = Spawn<DressUpIcon>("{UiRect: {}, DressUpIcon: {}}");
    std::size_t mostParts = 0;
    for (ItemBaseSO* entry : engine::Assets::All<ItemBaseSO>("data/wardrobe")) {
        SCOPED_TRACE(entry->ItemID());
        icon.UpdateIcon(*entry);
        const auto parts = icon.GetEntity().GetComponentsInChildren<engine::UiImage>();
        // One icon object serves all entries, so parts left from a larger entry must no longer be
        // found here when a smaller one follows.
        EXPECT_EQ(std::ssize(parts), std::ranges::count(entry->AttachmentsData, true, &AttachmentData::IsIconPart));
        EXPECT_THAT(parts, Not(IsEmpty()));
        for (const engine::UiImage* part : parts) {
            const engine::Rect area = part->GetComponent<engine::UiRect>()->WorldRect();
            const engine::Rect frame = engine::Rect::Around({0, 0}, {360, 360});
            // Including the part's area leaves the frame as it is only if no edge sticks out.
            EXPECT_EQ(frame.Including(area), frame);
        }
        mostParts = std::max(mostParts, parts.size());
    }
    // Entries with 2, 5 and 3 parts would leave 5 children: parts are added up to the largest need
    // and then used again.
    EXPECT_EQ(icon.GetEntity().Children().size(), mostParts);
}

TEST_F(WardrobeTest, AnIconPartWithAMaterialOfItsOwnKeepsItWhateverTheColours) {
    auto& icon = Spawn<DressUpIcon>("{UiRect: {}, DressUpIcon: {}}");
    ItemBaseSO* entry = &engine::Assets::Get<ItemBaseSO>("top_football");
    engine::Material& own = engine::Assets::Get<engine::Material>("ShadeGradient");
    const auto coloured = [&](int index) {
        return std::ranges::find_if(entry->AttachmentsData, [&](const AttachmentData& picture) {
            return picture.IsIconPart && picture.ColorIndex == index;
        });
    };
    ASSERT_NE(coloured(0), entry->AttachmentsData.end());
    ASSERT_NE(coloured(1), entry->AttachmentsData.end());
    LendMaterial(*coloured(0), own);
    const auto materialOf = [&](const AttachmentData& picture) {
        for (const engine::UiImage* part : icon.GetEntity().GetComponentsInChildren<engine::UiImage>()) {
            if (part->GetSprite() == picture.sprite) return part->GetMaterial();
        }
        // The cast gives both returns the same type, without which the lambda would not compile.
        return static_cast<engine::Material*>(nullptr);
    };

    icon.UpdateIcon(*entry);
    EXPECT_EQ(materialOf(*coloured(0)), &own);
    const ColorPalette& other = *PalettesManager::PalettesData().GetColorPalette("blue");
    icon.UpdateColorPalette(other, 0);
    icon.UpdateColorPalette(other, 1);
    // Both colours were set to blue, but only the picture without a material of its own follows.
    EXPECT_EQ(materialOf(*coloured(0)), &own);
    EXPECT_EQ(materialOf(*coloured(1)), other.GetMaterial(false).get());
}

TEST_F(WardrobeTest, ThePresetAvatarsWearAllThatTheyListAndLookDifferent) {
    const std::vector presets = engine::Assets::All<PresetAvatar>("data/wardrobe");
    std::set<std::vector<std::string>> looks;
    for (const PresetAvatar* preset : presets) {
        SCOPED_TRACE(preset->Name());
        AttachmentsHandler& avatar = NewAvatar();
        EXPECT_TRUE(avatar.LoadAvatar(preset->Name()));
        for (const DressUpItemData& record : preset->Records()) {
            const SkinData* worn = avatar.GetSkinData(record.GetCategory());
            EXPECT_TRUE(worn && worn->ItemData() == record) << record.ItemID();
        }
        EXPECT_TRUE(AvatarsHeightData::Shipped().HasSavedAvatarHeight(preset->Name()));
        looks.insert(ShownSprites(avatar));
    }
    // The set drops equal looks, so two presets that look alike make it smaller than the list.
    // There must also be at least 12.
    EXPECT_THAT(looks, SizeIs(AllOf(Ge(12), presets.size())));
}

}  // namespace
}  // namespace rozized
