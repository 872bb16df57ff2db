/*
 * Switches the security monitor on and off and keeps it registered for its photo while it is on.
 * The click state is the one source of truth: a tap changes it directly, the button asks for state
 * 1 through EnableScreen, and OnStateChanged turns the result into visuals. State 0 is off, and
 * any other state is on.
 */
#include "stations/photos/security_screen.h"

#include "actions/tap/click_action_state_changer.h"
#include "foundation/effects/press_effect.h"
#include "items/model/click_handler.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(SecurityButtonController);
ENGINE_REGISTER(SecurityScreenController);

void SecurityButtonController::Describe(Type<SecurityButtonController>& type) {
    type.Field("clickHandler", &SecurityButtonController::clickHandler).Wire(Wiring::Nearby).Required();
    type.Field("pressEffect", &SecurityButtonController::pressEffect).Wire(Wiring::Nearby);
}

void SecurityButtonController::OnCreate() { clickHandler->OnClick.Add(this, &SecurityButtonController::OnPressed); }

void SecurityButtonController::OnDestroy() {
    if (clickHandler) clickHandler->OnClick.Remove(this, &SecurityButtonController::OnPressed);
}

void SecurityButtonController::OnPressed() {
    // The press effect is optional; the event goes out with or without it.
    if (pressEffect) pressEffect->PlayPressedVisual();
    OnSecurityButtonPressAction.Raise();
}

void SecurityScreenController::Describe(Type<SecurityScreenController>& type) {
    using Self = SecurityScreenController;
    type.Field("visualGO", &Self::visualGO).Required();
    type.Field("screenRenderer", &Self::screenRenderer).Required();
    type.Field("pictureFileName", &Self::pictureFileName).Required();
    type.Field("stateChanger", &Self::stateChanger).Wire(Wiring::Nearby).Required();
    // Optional: a screen with no button is switched by taps alone.
    type.Field("securityButtonController", &Self::securityButtonController);
    type.Method("GetPhotoName", &Self::GetPhotoName);
}

void SecurityScreenController::OnCreate() {
    stateChanger->OnClickStateChanged.Add(this, &SecurityScreenController::OnStateChanged);
    if (securityButtonController) {
        securityButtonController->OnSecurityButtonPressAction.Add(this, &SecurityScreenController::EnableScreen);
    }
}

void SecurityScreenController::OnDestroy() {
    if (stateChanger) stateChanger->OnClickStateChanged.Remove(this, &SecurityScreenController::OnStateChanged);
    if (securityButtonController) {
        securityButtonController->OnSecurityButtonPressAction.Remove(this, &SecurityScreenController::EnableScreen);
    }
}

void SecurityScreenController::EnableScreen() {
    // Only an off screen is touched, so pressing the button again neither switches it off nor
    // registers the holder twice.
    if (stateChanger->CurrentState() == 0) stateChanger->SetClickState(1, true);
}

std::string SecurityScreenController::GetPhotoName() const { return pictureFileName->FileName; }

// The way a photo reaches the screen: the manager is given this object as an IPhotoHolder.
void SecurityScreenController::ChangeSprite(Sprite& sprite) { screenRenderer->SetSprite(&sprite); }

void SecurityScreenController::OnStateChanged(int state, bool playerClicked) {
    if (state != 0) {
        // Registered before the visual is shown, so that a picture supplied during the call is in
        // place when the screen appears.
        if (PhotoManager* photos = PhotoManager::Instance()) photos->AddPhotoAndInitializeHolder(*this);
        visualGO->SetActive(true);
        return;
    }
    visualGO->SetActive(false);
    // Must be read before the sprite is cleared on the next line; afterwards it would be false
    // every time.
    const bool showed = screenRenderer->GetSprite() != nullptr;
    screenRenderer->SetSprite(nullptr);
    PhotoManager* photos = PhotoManager::Instance();
    // The holder is given up only when the player switched off a screen that had a picture. A
    // change of state from elsewhere, or a screen that stayed blank, leaves the manager's list
    // alone.
    if (playerClicked && showed && photos) photos->RemovePhotoHolder(GetPhotoName(), *this);
}

}  // namespace rozized
