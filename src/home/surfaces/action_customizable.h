#pragma once

#include "avatar/body/flip_on_drag_controller.h"
#include "items/model/action_base.h"
#include "save/components/savable_component.h"

namespace rozized {

class ItemBase;

class PlacementBase;

/// Mirrors a piece of decor left to right, with what rests on it, and saves the way it faces.
class ItemFlipController : public PassiveAction, public ISavableComponent {
public:
    static void Describe(engine::Type<ItemFlipController>& type);

    void FlipObject();
    void FlipObject(Orientation value) { ChangeOrientation(value); }
    /// The same orientation again only puts the scales right; it raises nothing and mirrors nothing twice.
    void ChangeOrientation(Orientation value);
    void SetToFlipped() { ChangeOrientation(Orientation::Flipped); }
    void SetToDefaultOrientation(bool defaultOrientation) {
        ChangeOrientation(defaultOrientation ? Orientation::Default : Orientation::Flipped);
    }
    bool IsFlipped() const { return orientation == Orientation::Flipped; }
    bool IsFlipDisabled() const { return isFlipDisabled; }
    Orientation GetOrientation() const { return orientation; }

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    /// The text tells: a flip counts as a change, and so does a record that differs from the template.
    ComponentState IsModified() override { return ComponentState::Unknown; }

    engine::Event<bool> OnFlip;

private:
    void TryFixDirection();

    Orientation orientation = Orientation::Default;
    std::vector<engine::Ref<PlacementBase>> placements;
    std::vector<engine::Ref<engine::Entity>> customFlipTransforms;
    bool isFlipDisabled = false;
};

/// Takes a piece of decor out of the home for good; what rested on it drops to new places.
class ActionCustomizable : public PassiveAction {
public:
    void DiscardItem();

    /// A piece is about to be thrown away: the decorating lets go of what it holds, and the mode of the piece.
    static inline engine::Event<ItemBase&> OnDiscarding;
};

}  // namespace rozized
