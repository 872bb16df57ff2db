/*
 * Copies one sorting group's order, plus one, to another on every update.
 */
#include "platform/engine.h"
#include "platform/render/sorting_group.h"

namespace rozized {

/// Keeps a sorting group just in front of another.
class CharacterItemOrderController : public engine::Component {
public:
    static void Describe(engine::Type<CharacterItemOrderController>& type) {
        type.Field("sortingGroup", &CharacterItemOrderController::sortingGroup).Wire(engine::Wiring::Self).Required();
        type.Field("parentSortingGroup", &CharacterItemOrderController::parentSortingGroup).Required();
    }

private:
    // Set anew each time because the parent's order may change while the avatar lives: when it
    // goes from 7 to 20, this group follows from 8 to 21.
    void OnUpdate() override { sortingGroup->SetSortingOrder(parentSortingGroup->SortingOrder() + 1); }

    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::SortingGroup> parentSortingGroup;
};
ENGINE_REGISTER(CharacterItemOrderController);

}  // namespace rozized
