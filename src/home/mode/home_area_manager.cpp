/*
 * Turns the decorating mode on and off and tells the pieces of decor, the side panel and the
 * listeners in a fixed order. Pieces register through AddHomeAreaItemToItemsList and leave by
 * RemoveItemFromItemsList, also when a discard is announced. The references in the list can
 * outlast their pieces, so loops and counts either go through LiveItems or prune the list first.
 * The flag changes before the mode's events are raised, so a listener that asks
 * IsInCustomizationMode gets the new answer.
 */
#include "home/mode/home_area_manager.h"

#include "dressup/selection_bar/selection_bar_controller.h"
#include "foundation/factories/main_factory.h"
#include "foundation/helpers/collection_extensions.h"
#include "home/decor/item_home_area.h"
#include "home/mode/collapsable_sidebar.h"
#include "home/mode/items_selection_controller.h"
#include "home/surfaces/action_customizable.h"
#include "home/surfaces/curtains.h"
#include "items/location/area_bounds_manager.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/saving/savable_items_manager.h"
#include "platform/render/camera.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(HomeAreaManager);

void HomeAreaManager::Describe(Type<HomeAreaManager>& type) {
    type.Field("customizationCanvas", &HomeAreaManager::customizationCanvas).Required();
    type.Field("objectsToDisable", &HomeAreaManager::objectsToDisable);
    type.Field("selectionBarController", &HomeAreaManager::selectionBarController);
    type.Field("decorating", &HomeAreaManager::decorating).Wire(Wiring::Self).Required();
    type.Field("sidebar", &HomeAreaManager::sidebar).Required();
    type.Field("scroll", &HomeAreaManager::scroll).Required();
    type.Field("bounds", &HomeAreaManager::bounds).Required();
    type.Field("ground", &HomeAreaManager::ground).Required();
    type.Field("saving", &HomeAreaManager::saving).Required();
    type.Field("curtains", &HomeAreaManager::curtains).Wire(Wiring::Self).Required();
    type.Field("factory", &HomeAreaManager::factory).Wire(Wiring::Self).Required();
    type.Method("EnterCustomizationMode", &HomeAreaManager::EnterCustomizationMode);
    type.Method("ConfirmAndExitCustomization", &HomeAreaManager::ConfirmAndExitCustomization);
    type.Method("IsInCustomizationMode", &HomeAreaManager::IsInCustomizationMode);
    type.Method("GetStaticItemsCount", &HomeAreaManager::GetStaticItemsCount);
}

void HomeAreaManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A second instance stops here: it neither answers for the mode nor listens for discards.
    if (!IsInstance()) return;
    Answer(*this);
    // A piece thrown away counts no more.
    ActionCustomizable::OnDiscarding.Add(this, [this](ItemBase& item) {
        if (auto* piece = dynamic_cast<ItemHomeArea*>(&item)) RemoveItemFromItemsList(*piece);
    });
}

// Returns a copy made of plain pointers, so a call on a piece may change homeAreaItems without
// upsetting the caller's loop. The pointers are for use at once, not for keeping.
std::vector<ItemHomeArea*> HomeAreaManager::LiveItems() const {
    std::vector<ItemHomeArea*> live;
    for (const auto& item : homeAreaItems) {
        if (item && !item->IsBeingDestroyed()) live.push_back(item);
    }
    return live;
}

// scroll, bounds and ground are dereferenced and must be set; the three after them come back as
// pointers, null when the reference is empty.
ScrollController& HomeAreaManager::Scroll() const { return *scroll; }
AreaBoundsManager& HomeAreaManager::Bounds() const { return *bounds; }
GroundHeightManager& HomeAreaManager::Ground() const { return *ground; }
SavableItemsManager* HomeAreaManager::Saving() const { return saving.Get(); }
CurtainsManager* HomeAreaManager::Curtains() const { return curtains.Get(); }
MainFactory* HomeAreaManager::Factory() const { return factory.Get(); }

std::optional<float> HomeAreaManager::PanelCoversFrom() const {
    const std::optional<float> screen = sidebar && isInCustomizationMode ? sidebar->CoversFrom() : std::nullopt;
    if (!screen || !Camera::Main()) return std::nullopt;
    return Camera::Main()->ScreenToWorld({*screen, 0}).x;
}

int HomeAreaManager::GetStaticItemsCount() const { return static_cast<int>(LiveItems().size()); }

// Matches by address; a piece that is not listed is ignored, so a second removal does no harm.
void HomeAreaManager::RemoveItemFromItemsList(ItemHomeArea& item) {
    const auto found = std::ranges::find(homeAreaItems, &item, [](const auto& each) { return each.Get(); });
    if (found != homeAreaItems.end()) homeAreaItems.erase(found);
}

void HomeAreaManager::EnterCustomizationMode() {
    for (ItemHomeArea* item : LiveItems()) item->EnableCustomizationMode(true);
    for (const auto& object : objectsToDisable) {
        if (object) object->SetActive(false);
    }
    isInCustomizationMode = true;
    customizationCanvas->SetActive(true);
    // The canvas is active by now, which the panel leaves to its caller.
    if (sidebar) sidebar->Expand();
    OnCustomizationModeChanged.Raise(true);
    if (selectionBarController) selectionBarController->ToggleSelectionOff();
}

void HomeAreaManager::ConfirmAndExitCustomization() {
    CollectionExtensions::RemoveEmptyValues(homeAreaItems);
    // The empty references have to go first, as this test dereferences each entry unchecked.
    std::erase_if(homeAreaItems, [](const auto& item) { return item->IsBeingDestroyed(); });
    for (const auto& item : homeAreaItems) item->EnableCustomizationMode(false);
    for (const auto& object : objectsToDisable) {
        if (object) object->SetActive(true);
    }
    isInCustomizationMode = false;
    if (sidebar) sidebar->Hide();
    OnCustomizationModeChanged.Raise(false);
    // By now the flag is off, so TryToSelect refuses new selections and the deselection holds
    // until the mode begins again.
    if (auto* selection = decorating.Get()) selection->TryToDeselectCurrentItem();
    OnCustomizationModeLeft.Raise();
    // Listeners may have removed pieces meanwhile, so the list is taken afresh; what is still
    // dragged is let go.
    for (ItemHomeArea* item : LiveItems()) {
        if (item->IsDragging()) item->ExitDraggingState();
    }
}

}  // namespace rozized
