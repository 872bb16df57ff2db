#pragma once

#include "home/decor/item_home_area.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ItemsSelectionController;
class CollapsableSidebar;

class SelectionBarController;

/// Switches the home between play and the decorating mode, and knows every piece of decor in it.
class HomeAreaManager : public engine::SingletonBehaviour<HomeAreaManager>, public IDecoratingMode {
public:
    static void Describe(engine::Type<HomeAreaManager>& type);

    void EnterCustomizationMode();
    void ConfirmAndExitCustomization();
    bool IsInCustomizationMode() const override { return isInCustomizationMode; }

    void AddHomeAreaItemToItemsList(ItemHomeArea& item) override { homeAreaItems.emplace_back(&item); }
    std::optional<float> PanelCoversFrom() const override;
    ScrollController& Scroll() const override;
    AreaBoundsManager& Bounds() const override;
    GroundHeightManager& Ground() const override;
    SavableItemsManager* Saving() const override;
    CurtainsManager* Curtains() const override;
    MainFactory* Factory() const override;
    void RemoveItemFromItemsList(ItemHomeArea& item);
    void RemoveHomeAreaItemFromItemsList(ItemHomeArea& item) { RemoveItemFromItemsList(item); }
    /// Decor that is gone, or going, counts for nothing.
    int GetStaticItemsCount() const;

    /// The mode begins (true) or ends, once the side panel moves: the catalogue shows or hides.
    static inline engine::Event<bool> OnCustomizationModeChanged;
    /// The mode has ended and the selection has gone: what a finger brought out of the catalogue is let go.
    static inline engine::Event<> OnCustomizationModeLeft;

private:
    void OnCreate() override;
    std::vector<ItemHomeArea*> LiveItems() const;

    engine::Ref<engine::Entity> customizationCanvas;
    std::vector<engine::Ref<engine::Entity>> objectsToDisable;
    engine::Ref<SelectionBarController> selectionBarController;
    bool isInCustomizationMode = false;
    std::vector<engine::Ref<ItemHomeArea>> homeAreaItems;
    engine::Ref<ItemsSelectionController> decorating;
    engine::Ref<CollapsableSidebar> sidebar;
    engine::Ref<ScrollController> scroll;
    engine::Ref<AreaBoundsManager> bounds;
    engine::Ref<GroundHeightManager> ground;
    engine::Ref<SavableItemsManager> saving;
    engine::Ref<CurtainsManager> curtains;
    engine::Ref<MainFactory> factory;
};

}  // namespace rozized
