/*
 * Declares a holder, the curtains that hang on it and the register that ties the two by the
 * holder's id. The holder only describes itself; the controller takes over its id, look and
 * facing, saves the first two and reports the id to the manager. The register is filled by the
 * controllers as they start, load or are hung.
 */
#pragma once

#include "avatar/body/flip_on_drag_controller.h"
#include "platform/scene/singleton_behaviour.h"
#include "save/components/savable_component.h"

namespace rozized {

class DragControllerBase;
class ItemFlipController;
class ItemBase;

enum class CurtainsType { Front, Side, SingleFront };

/// A rod by a window that takes one pair of curtains of its kind.
class CurtainsHolder : public engine::Component {
public:
    // OnValidate reports an id of any other length.
    static constexpr int ID_LENGTH = 6;

    static void Describe(engine::Type<CurtainsHolder>& type);

    const std::string& ID() const { return id; }
    CurtainsType GetCurtainsType() const { return curtainsType; }
    Orientation FlipOrientation() const { return flipOrientation; }
    engine::Vec2 PlacePos() const;

private:
    void OnValidate(engine::Problems& problems) override;

    CurtainsType curtainsType = CurtainsType::Front;
    Orientation flipOrientation = Orientation::Default;
    /// Its own object when none is given.
    engine::Ref<engine::Entity> placeSpot;
    // Key of this holder in the register and in saved curtains, so changing it cuts curtains
    // already saved from their holder.
    std::string id;
};

struct CurtainsSaveData {
    static void Describe(engine::Type<CurtainsSaveData>& type);

    // Empty for curtains that were never given a holder.
    std::string HolderID;
    CurtainsType ActiveType = CurtainsType::Front;
};

/// Curtains: they show the look of the holder they hang on, and remember which one that is.
class CurtainsController : public engine::Component, public ISavableComponent {
public:
    struct CurtainsObjects {
        static void Describe(engine::Type<CurtainsObjects>& type);
        void SetActiveStateByType(CurtainsType type) const;

        CurtainsType curtainsType = CurtainsType::Front;
        std::vector<engine::Ref<engine::Entity>> objects;
    };

    static void Describe(engine::Type<CurtainsController>& type);

    void AddToHolder(const CurtainsHolder& holder);
    std::vector<CurtainsType> GetAllAvailableCurtainsTypes() const;
    void UpdateHolderID(const std::string& id);
    void UpdateActiveCurtainsType(CurtainsType type);
    // Holder first, look second; an empty id leaves the holder as it is and still changes the
    // look.
    void UpdateStatus(const std::string& id, CurtainsType type) {
        UpdateHolderID(id);
        UpdateActiveCurtainsType(type);
    }
    const std::string& HolderID() const { return holderID; }
    CurtainsType ActiveCurtainsType() const { return activeCurtainsType; }

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return ComponentState::Unknown; }

private:
    void OnValidate(engine::Problems& problems) override;
    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void Initialize();
    void OnDraggingStarted();

    engine::Ref<ItemBase> selfItem;
    engine::Ref<DragControllerBase> dragController;
    engine::Ref<ItemFlipController> flipController;
    // The order matters: the first entry is the look shown when a drag starts. OnValidate wants an
    // entry for each kind.
    std::vector<CurtainsObjects> curtainsObjects;

    // Decides whether a loaded record is applied at once or kept for Initialize.
    bool initialized = false;
    std::string holderID;
    CurtainsType activeCurtainsType = CurtainsType::Front;
};

/// Which curtains hang on which holder: one pair a holder.
class CurtainsManager : public engine::SingletonBehaviour<CurtainsManager> {
public:
    static void Describe(engine::Type<CurtainsManager>& type);

    /// Curtains that hung there before are taken away.
    void AssignCurtains(ItemBase& item, const std::string& holderID);
    // Only frees the place; the item that held it is not touched.
    void RemoveCurtains(const std::string& holderID);
    // Null when nothing is assigned to the id.
    ItemBase* CurtainsOn(const std::string& holderID) const;

private:
    std::map<std::string, engine::Ref<ItemBase>> assignedCurtains;
};

}  // namespace rozized
