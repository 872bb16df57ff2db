/*
 * Declares a placement point that accepts pet food while the pet is not already eating.
 */
#pragma once

#include "items/placement/object_placements.h"

namespace rozized {

class AnimationsController;

/// A pet's mouth.
class PlacementActionPetFood : public PlacementAtPoint {
public:
    static constexpr const char* PET_EAT_ANIMATION = "02_eating";
    // Eat plays on this track and CanInteractWith reads it, so both must use the same number.
    static constexpr int PET_EAT_TRACK = 2;

    static void Describe(engine::Type<PlacementActionPetFood>& type);

    bool CanInteractWith(ItemBase& item) override;

private:
    void OnStart() override;
    void Eat(ItemBase& food);

    engine::Ref<AnimationsController> petAnimController;
};

}  // namespace rozized
