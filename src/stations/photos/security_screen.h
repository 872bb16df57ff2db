#pragma once

#include "save/photos/photo_manager.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class ClickActionStateChanger;
class ClickHandler;
class PressEffect;

/// The button of the security room's monitor.
class SecurityButtonController : public engine::Component {
public:
    static void Describe(engine::Type<SecurityButtonController>& type);

    engine::Event<> OnSecurityButtonPressAction;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPressed();

    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<PressEffect> pressEffect;
};

/// The monitor that shows the last photo of the cameras. The button only switches it on; a tap switches it either way.
class SecurityScreenController : public engine::Component, public IPhotoHolder {
public:
    static void Describe(engine::Type<SecurityScreenController>& type);

    void EnableScreen();

    std::string GetPhotoName() const override;
    void ChangeSprite(engine::Sprite& sprite) override;
    void DestroyObject() override {}

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStateChanged(int state, bool playerClicked);

    engine::Ref<engine::Entity> visualGO;
    engine::Ref<engine::SpriteRenderer> screenRenderer;
    engine::Ref<PhotoFileInfoSO> pictureFileName;
    engine::Ref<ClickActionStateChanger> stateChanger;
    engine::Ref<SecurityButtonController> securityButtonController;
};

}  // namespace rozized
