#pragma once

#include "platform/engine.h"

namespace rozized {

class PlacementBase;

// TODO(stations): the robot that styles the avatar in its chair.
class DidiZazodeRobotController : public engine::Component {
public:
    bool IsInputLocked() const { return false; }
};

// TODO(stations): one of the robot's two hands.
class RudoRobotHand : public engine::Component {
public:
    PlacementBase& HandPlacement() const { return *handPlacement; }
    bool HoldsItem() const { return false; }
    void RemoveCurrentItem(float /*xOffset*/) {}

private:
    engine::Ref<PlacementBase> handPlacement;
};

}  // namespace rozized
