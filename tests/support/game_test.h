#pragma once

#include "foundation/scenes/scene_names.h"
#include "support/engine_test.h"

namespace rozized {

/// The real game with the shipped content, past its start-up.
class GameTest : public engine::EngineTest {
protected:
    GameTest() : EngineTest(true) {}
    void SetUp() override;

    /// Changes scene as the game does, and waits until it can be played.
    static void Enter(SceneNames scene);
    /// Waits out a change of scene that has begun.
    static void Arrive();

    /// Throws when no active object has the name.
    static engine::Entity& Named(std::string_view name) { return *engine::Ref(engine::Scenes::FindEntity(name)); }
    static bool IsShown(std::string_view name) { return engine::Scenes::FindEntity(name); }
    /// Works the UiButton of that name.
    static void Click(std::string_view name);
    /// With a real finger, between two points on the screen, in a sixth of a second.
    static void Swipe(engine::Vec2 from, engine::Vec2 to);
};

}  // namespace rozized
