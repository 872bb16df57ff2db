#pragma once

#include "foundation/scenes/scene_names.h"
#include "platform/engine.h"

namespace rozized {

class AnimationsController;
class ClickHandler;

/// A door to another scene. Content places its moving part in the open pose; it is closed when it is created.
class DoorSceneLoadController : public engine::Component {
public:
    struct DoorAnimNames {
        static void Describe(engine::Type<DoorAnimNames>& type);

        std::string OpenAnimName = "open";
        std::string OpenIdleAnimName = "openIdle";
        std::string CloseAnimName = "close";
    };

    static void Describe(engine::Type<DoorSceneLoadController>& type);

    std::string SceneToLoad() const { return engine::EnumName(sceneToLoad); }
    /// Only the first call counts.
    virtual void StartSceneLoadingSequence();
    virtual void PlayDoorOpenAnimation(bool playDoorSound);
    void PlayDoorCloseAnimation(bool playDoorSound);

protected:
    /// Closed, it has this local position and a scale of one.
    struct MovingContainerData {
        static void Describe(engine::Type<MovingContainerData>& type);

        engine::Ref<engine::Entity> MoveContainer;
        engine::Vec3 ClosedPosition{};
    };

    virtual std::vector<MovingContainerData> MovingParts() const { return {{moveContainer}}; }

private:
    enum class DoorState { Closed, Open };
    struct Leaf {
        MovingContainerData part;
        engine::Vec3 openPosition, openScale;
        engine::Tween move = {}, scale = {};
    };

    void OnCreate() override;
    void OnSceneLoaded() const;
    void Swing(DoorState state, bool playDoorSound);

    /// From the last door that was gone through to the camera, which stands mirrored at the door that leads back.
    static inline engine::Vec2 camOffsetFromDoor{};

    float doorMoveDuration = 0.5f;
    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<engine::Entity> moveContainer;
    SceneNames sceneToLoad = SceneNames::MainMap;
    bool useAnimation = false;
    engine::Ref<AnimationsController> animControl;
    DoorAnimNames doorAnimNames;

    std::vector<Leaf> leaves;
    bool startedLoading = false;
    DoorState doorState = DoorState::Closed;
};

/// A door with several moving parts.
class MultipleDoorSceneLoadController : public DoorSceneLoadController {
public:
    static void Describe(engine::Type<MultipleDoorSceneLoadController>& type);

private:
    std::vector<MovingContainerData> MovingParts() const override { return moveContainers; }

    std::vector<MovingContainerData> moveContainers;
};

}  // namespace rozized
