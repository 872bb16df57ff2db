#pragma once

#include "platform/engine.h"

namespace engine {
class UiLabel;
}

namespace rozized {

/// Counts 3, 2, 1, "ACTION!", and a second later runs its action and hides.
class TimeCounter : public engine::Component {
public:
    static void Describe(engine::Type<TimeCounter>& type);

    void StartTimer(std::function<void()> action);

private:
    engine::Routine Count(std::function<void()> action);
    void Flash(std::string text);

    engine::Ref<engine::UiLabel> timeText;
    engine::RoutineHandle counting;
};

/// A question of the recorder. Its buttons are bound in content.
class PopupBase : public engine::Component {
public:
    static void Describe(engine::Type<PopupBase>& type);

    void OpenPopup();
    void Close();

private:
    engine::Ref<engine::Entity> fade;
};

}  // namespace rozized
