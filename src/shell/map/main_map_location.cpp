/*
 * Turns a tap on a building into the loading of its scene. Each update looks at the first touch
 * only: a press on this collider begins the gesture, moving too far marks it as a drag, and
 * lifting the finger goes to Release, which asks for the scene if the tap still counts. Touches
 * are ignored outside the map state, during a load, or while isPopUpActive is set.
 */
#include "shell/map/main_map_location.h"

#include "foundation/sound/sound_manager.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "shell/map/intro_manager.h"
#include "shell/map/pulse_effect.h"
#include "shell/scenes/loading_screen.h"
#include "shell/scenes/scenes_management.h"

namespace rozized {

ENGINE_REGISTER(MainMapLocation);

void MainMapLocation::Describe(engine::Type<MainMapLocation>& type) {
    type.Field("sceneToLoad", &MainMapLocation::sceneToLoad).Required();
    type.Field("pulseEffect", &MainMapLocation::pulseEffect).Required().Wire(engine::Wiring::Children);
    type.Field("layerMask", &MainMapLocation::layerMask);
    type.Field("collider", &MainMapLocation::collider).Required().Wire(engine::Wiring::Children);
}

void MainMapLocation::OnUpdate() {
    const ScenesManagement* flow = ScenesManagement::Instance();
    // IntroManager has to be in the scene, while ScenesManagement may be absent.
    if (IntroManager::Instance()->State() != IntroState::Map || (flow && flow->IsLoading()) || isPopUpActive) return;
    if (engine::Input::Touches().empty()) return;
    const engine::Touch& touch = engine::Input::Touches().front();
    // A press on interface that lies over the map, such as a popup or a window, is not for the buildings.
    if (touch.phase == engine::TouchPhase::Began && !engine::Canvas::IsOverInterface(touch.position) &&
        IsAt(touch.position)) {
        isPointerDown = true;
        isDragging = false;
        initialTouchPosition = touch.position;
        pulseEffect->PressDown();
    } else if (isPointerDown && touch.phase == engine::TouchPhase::Ended) {
        Release(touch.position);
    } else if (isPointerDown) {
        // Once set, the flag stays for the whole gesture, so a finger that strays and comes back
        // still counts as dragging.
        isDragging |= glm::distance(touch.position, initialTouchPosition) > DRAG_THRESHOLD;
    }
}

bool MainMapLocation::IsAt(engine::Vec2 screenPoint) const {
    const auto hits = engine::Physics::OverlapPoint(engine::Camera::Main()->ScreenToWorld(screenPoint), layerMask);
    // Only the first hit counts, so a building whose collider comes second at that point does not
    // react.
    return !hits.empty() && collider == hits.front();
}

void MainMapLocation::Release(engine::Vec2 screenPoint) {
    // The press is ended before the checks below, so a drag or a release elsewhere also lets the
    // building spring back.
    isPointerDown = false;
    pulseEffect->PressUp();
    if (isDragging || !IsAt(screenPoint)) return;
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_BuildingSelect, Position());
    ScenesManagement* flow = ScenesManagement::Instance();
    if (!flow) return engine::LogError("ScenesManagement not found");
    // The sound has played by now, even if a screen that is still fading holds back the load.
    if (!flow->IsLoading() && !LoadingScreenController::IsFading()) flow->LoadScene(sceneToLoad, true);
}

}  // namespace rozized
