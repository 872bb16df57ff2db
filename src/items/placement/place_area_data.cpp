#include "items/model/items_container.h"
#include "platform/assets/not_placed.h"

namespace rozized {

using namespace engine;

/// Names the containers of an area placement and its two stacking points, for content that needs them in one place.
class PlaceAreaData : public Component {
public:
    static void Describe(Type<PlaceAreaData>& type) {
        type.Field("WiderItemsPos", &PlaceAreaData::WiderItemsPos);
        type.Field("SameItemPos", &PlaceAreaData::SameItemPos);
        type.Field("WiderItemContainer", &PlaceAreaData::WiderItemContainer);
        type.Field("SameItemContainer", &PlaceAreaData::SameItemContainer);
        type.Field("AreaContainer", &PlaceAreaData::AreaContainer);
    }

    std::vector<ItemBase*> GetAllItems() const {
        return ItemsContainer::ItemsOf({SameItemContainer, WiderItemContainer, AreaContainer});
    }

    Ref<Entity> WiderItemsPos, SameItemPos;
    Ref<ItemsContainer> WiderItemContainer, SameItemContainer, AreaContainer;
};

ENGINE_REGISTER(PlaceAreaData);
ENGINE_NOT_PLACED(PlaceAreaData, "data that no placement reads");

}  // namespace rozized
