#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

/// Takes whatever can be viewed as a picture, to `placementPos` or to its own object.
class PlacementPictureFrame : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementPictureFrame>& type);

    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable&) override;

private:
    engine::Ref<engine::Entity> placementPos;
};

}  // namespace rozized
