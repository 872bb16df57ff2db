#pragma once

#include "items/avatars/avatar_body.h"
#include "platform/input/pointer.h"
#include "save/components/savable_component.h"

namespace rozized {

class ClickPointerEvents;
class IAvatarState;

enum class Orientation { Default, Flipped };

/// An object that is turned over with the avatar.
struct FlipTarget {
    static void Describe(engine::Type<FlipTarget>& type);

    engine::Ref<engine::Entity> TargetT;
    bool IgnoreScale = false;
    bool IgnoreLocalPosition = false;
    bool UseRotation = false;
    /// The facing in which its x scale is positive.
    Orientation DefaultOrientation = Orientation::Default;
};

struct DirectionData {
    static void Describe(engine::Type<DirectionData>& type) { type.Field("isFlipped", &DirectionData::isFlipped); }

    bool isFlipped = false;
};

/// Holds an avatar's facing, and turns it the way in which it is quickly dragged. By default it faces right.
class FlipOnDragController : public engine::Component,
                             public engine::PointerHandler,
                             public SavesState<DirectionData>,
                             public IFacing {
public:
    /// In pixels, within one frame.
    static constexpr float X_DISTANCE_TO_FLIP = 16;

    static void Describe(engine::Type<FlipOnDragController>& type);

    bool IsFlipped() const { return orientation == Orientation::Flipped; }
    void ChangeOrientation(Orientation wanted);
    void SetToDefaultOrientation(bool isDefault) override {
        ChangeOrientation(isDefault ? Orientation::Default : Orientation::Flipped);
    }
    void SetToFlipped() { ChangeOrientation(Orientation::Flipped); }

    /// Does not affect the drags that come by way of `pointerEvents`.
    void EnableFlipController(bool enable) { listensToDrags = enable; }
    void OnDrag(const engine::PointerEvent& event) override;

    /// With the new IsFlipped.
    engine::Event<bool> OnFlip;

private:
    void OnCreate() override;
    DirectionData CaptureState() override { return {IsFlipped()}; }
    void RestoreState(const DirectionData& state) override { SetToDefaultOrientation(!state.isFlipped); }
    void OnDragActions(const engine::PointerEvent& event);
    void TryFixDirection();

    Orientation orientation = Orientation::Default;
    std::vector<FlipTarget> flipTargets;
    std::vector<engine::Ref<ClickPointerEvents>> pointerEvents;
    engine::Ref<IAvatarState> savableAvatar;
    bool listensToDrags = true;
};

/// Passes on the drags of another part of the avatar.
class FlipOnDragHelper : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<FlipOnDragHelper>& type);

    void OnDrag(const engine::PointerEvent& event) override { flipOnDragController->OnDrag(event); }

private:
    engine::Ref<FlipOnDragController> flipOnDragController;
};

}  // namespace rozized
