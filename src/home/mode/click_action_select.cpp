#include "home/decor/item_home_area.h"
#include "home/mode/items_selection_controller.h"
#include "items/drag/drag_controller.h"
#include "items/model/click_action_base.h"

namespace rozized {

using namespace engine;

/// Selects a piece of decor: with the side bar at a tap, and without it at the start of a drag. The tap that ends a
/// drag of the piece in the room selects nothing; a piece pulled out of the catalogue was pressed in the panel, so no
/// tap of its own ends that drag.
class ClickActionSelect : public ClickActionBase {
public:
    static void Describe(Type<ClickActionSelect>& type) {
        type.Field("homeAreaItem", &ClickActionSelect::homeAreaItem).Wire(Wiring::Parents).Required();
    }

    void ExecuteClickAction() override {
        if (!std::exchange(clickOnDrag, false)) Select(true);
    }
    void CancelClickAction() override {}

private:
    void OnCreate() override {
        homeAreaItem->GetDragController().OnDraggingStarted.Add(this, [this] {
            const bool pressedHere = homeAreaItem->IsPressed();
            clickOnDrag = Select(false) && pressedHere;
        });
    }

    /// False outside the home.
    bool Select(bool expandSidebar) {
        ItemsSelectionController* selection = ItemsSelectionController::Instance();
        if (selection) selection->TryToSelect(*homeAreaItem, expandSidebar);
        return selection;
    }

    Ref<ItemHomeArea> homeAreaItem;
    bool clickOnDrag = false;
};

ENGINE_REGISTER(ClickActionSelect);

}  // namespace rozized
