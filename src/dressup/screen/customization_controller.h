#pragma once

#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/height/avatar_height_controller.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class ParticleEmitter;
class UiButton;
class UiRect;
}  // namespace engine

namespace rozized {

class AttachmentsHandler;
class AvatarHeightSavableComponent;
class ItemBaseSO;
class VerticalGridInfiniteScrollView;

/// The dress-up screen: opens the selected avatar, lists the catalogue a category at a time, and saves on leaving.
class CustomizationController : public engine::SingletonBehaviour<CustomizationController>, public IDressUpScreen {
public:
    static constexpr int COLUMN_COUNT = 3;
    static constexpr float ANCHOR_WIDTH = 0.4f;
    static constexpr float SPACING_WIDTH_PERCENTAGE = 0.075f;

    static void Describe(engine::Type<CustomizationController>& type);

    void TryOpenCategory(Category category);
    bool HasItemsInCategory(Category category) const { return !ListedItems(category).empty(); }
    /// Opens the colour panel for a worn item that can be recoloured there; anything else, or null, closes it.
    void OfferColorsOf(ItemBaseSO* item);
    void EnableUndoButton(bool enable);
    void PlayRandomizeFX();
    /// Keeps the outfit in progress for the next time that this avatar is opened here.
    void SaveTempAvatarData();

    AttachmentsHandler& GetAttachmentsHandler() const { return *attachmentsHandler; }
    VerticalGridInfiniteScrollView& GetInfiniteScrollView() const { return *infiniteScrollView; }
    engine::Vec2 CellSize() const { return cellSize; }

    Category CurrentCategory() const override { return currentCategory; }
    int SelectedColorIndex() const override;
    AvatarHeightController* HeightController() const override { return avatarHeightController; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnUndoStepRecorded() override { EnableUndoButton(true); }
    void OnOutfitRandomized() override;
    void OnOutfitUndone() override;

    void InitUI();
    void CenterAvatar();
    void LoadAvatar();
    void OpenCategory(Category category);
    void ShowItems();
    void OfferColorsOfWornItem();
    std::vector<ItemBaseSO*> ListedItems(Category category) const;
    bool IsItemUnlocked(const ItemBaseSO& item, Category category) const;

    void Randomize();
    void Undo();
    void RemoveAll();
    void SaveAvatar();
    /// Logs an error when it is empty.
    std::string RequireAvatarID() const;
    void SaveAvatarData(const std::string& folder, bool sendEvents) const;

    engine::Ref<engine::UiRect> infiniteScrollViewRectTransform;
    engine::Ref<engine::UiButton> randomizeButton, btnUndo, btnRemoveAll, btnExit;
    engine::Ref<engine::ParticleEmitter> particle;
    engine::Ref<engine::UiRect> safeArea;
    engine::Ref<AvatarHeightSavableComponent> avatarHeightSavableComponent;
    engine::Ref<AvatarHeightController> avatarHeightController;
    engine::Ref<AttachmentsHandler> attachmentsHandler;
    engine::Ref<VerticalGridInfiniteScrollView> infiniteScrollView;

    Category currentCategory = Category::NPC;
    engine::Vec2 cellSize{360, 360};
    std::vector<std::string> unlockedItems;
};

}  // namespace rozized
