#pragma once

#include "items/avatars/category.h"
#include "items/model/click_action_base.h"
#include "save/components/savable_component.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class ColorPalette;
class DidiZazodeRobotController;
class ItemBaseSO;
class SavableAvatar;

using PalettePtr = std::shared_ptr<ColorPalette>;
/// The outfit items of a hairstyle, each with the colour to wear it in, or none; in order.
using HairstyleItems = std::vector<std::pair<engine::Ref<ItemBaseSO>, PalettePtr>>;
using CategoryPalettes = std::vector<std::pair<Category, PalettePtr>>;
/// Catalogue palettes last as long as the game; those of worn copies are shared, so that they outlive a change.
PalettePtr KeepPalette(ColorPalette* palette);

/// One hairstyle of a robot's screen, drawn in the colours it would be given.
class RudoRobotHairstyleEntry : public engine::Component {
public:
    struct HairstyleRenderer {
        static void Describe(engine::Type<HairstyleRenderer>& type);

        Category category = Category::Hair_Main;
        engine::Ref<engine::SpriteRenderer> BaseRenderer;
        engine::Ref<engine::SpriteRenderer> HighlightRenderer;
    };

    static void Describe(engine::Type<RudoRobotHairstyleEntry>& type);

    void SetColors(const CategoryPalettes& palettes);
    const HairstyleItems& GetItemsWithPalettes() const { return currentPaletteData; }
    const std::vector<engine::Ref<ItemBaseSO>>& GetItems() const { return associatedItems; }
    const std::string& HairstyleName() const { return hairstyleName; }

private:
    std::vector<HairstyleRenderer> hairRenderers;
    std::vector<engine::Ref<ItemBaseSO>> associatedItems;
    std::string hairstyleName;
    HairstyleItems currentPaletteData;
};

/// The screen behind a robot's face: a carousel of hairstyles, the middle one chosen. A tap asks the robot to give it
/// to the avatar in the chair; cards unlock more, which are saved.
class RudoRobotDisplayController : public ClickActionBase, public ISavableComponent {
public:
    static constexpr float FAST_SCROLL_ANIMATION_MAGNITUDE = 2;
    static constexpr float SCALE_ANIMATION_MAGNITUDE = 2;

    static void Describe(engine::Type<RudoRobotDisplayController>& type);

    void Initialize();
    void EnableScreen(SavableAvatar* avatar);
    void DisableScreen();
    void ResetToFaceDisplay() { DisableHairstyleEntries(); }
    bool ScreenEnabled() const { return screenEnabled; }
    bool IsAnimating() const { return isAnimating; }
    void EnableHairstyleEntries();
    void DisableHairstyleEntries();
    void UpdateColors(SavableAvatar* avatar);
    void SetHairsprayColors(const PalettePtr& palette);
    void NextEntry();
    void PreviousEntry();
    void UnlockHairstyle(const std::string& name);
    void ScrollToHairstyle(const std::string& name);
    CategoryPalettes GetAvatarHairItemPalettes(SavableAvatar& avatar) const;
    const std::vector<Category>& GetHairstyleCategories() const;
    /// The name of the middle entry; empty without one.
    std::string CurrentHairstyleName() const;
    /// The names of the carousel's ring, in order.
    std::vector<std::string> UnlockedNames() const;

    void ExecuteClickAction() override;
    void CancelClickAction() override { engine::LogInfo("Cancel Click Action"); }

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return state; }

private:
    using Entry = engine::Template<RudoRobotHairstyleEntry>;

    int Count() const { return static_cast<int>(unlockedHairstyles.size()); }
    int Slots() const { return static_cast<int>(displayPositions.size()); }
    RudoRobotHairstyleEntry& Spawn(const Entry& entry, int slot);
    void Tint(RudoRobotHairstyleEntry& entry) const;
    void FillSlots();
    void RebuildDisplay();
    void Animate(bool forward, float time);
    void ScaleIn(bool forward, float time);
    engine::Routine ScrollSteps(bool forward, int steps);
    RudoRobotHairstyleEntry* CurrentHairstyle() const;
    bool IsFree(const std::string& name) const;

    std::vector<Entry> freeHairstyles;
    std::vector<Entry> lockedHairstyles;
    std::vector<Entry> unlockedHairstyles;
    engine::Ref<DidiZazodeRobotController> rudoRobotController;
    engine::Ref<ColorPalette> defaultPalette;
    std::vector<engine::Vec3> displayPositions;
    float animateTime = 0.5f;
    engine::Vec3 sideScale{0.6f, 0.6f, 1};
    engine::Vec3 centerScale{0.95f, 0.95f, 1};
    engine::Ref<engine::Entity> entriesHolder;
    Entry emptyHairstyle;

    std::vector<engine::Ref<RudoRobotHairstyleEntry>> currentItems;
    int currentIndex = 0;
    bool screenEnabled = false;
    bool isAnimating = false;
    ComponentState state = ComponentState::Unmodified;
    std::vector<Category> hairstyleCategories{Category::Hair_Main, Category::Hair_Back, Category::Hair_Fringe,
                                              Category::Hair_Base};
    std::vector<Category> beardCategories{Category::Beards};
    engine::RoutineHandle scrolling;
};

/// An arrow beside a robot's screen.
class RudoRobotDisplayButton : public ClickActionBase {
public:
    static void Describe(engine::Type<RudoRobotDisplayButton>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override { engine::LogInfo("CancelClickAction"); }

private:
    engine::Ref<DidiZazodeRobotController> didiZazodeRobotController;
    bool isLeftButton = false;
};

}  // namespace rozized
