#pragma once

#include "platform/engine.h"

namespace rozized {

class ClickHandler;
class PositionRecorder;

/// A lever of the delivery station. A tap pulls it while it is active and ready; after a pull it is ready again once it
/// has come back up. Whoever listens to the pull starts what it works.
class DeliveryLever : public engine::Component {
public:
    static void Describe(engine::Type<DeliveryLever>& type);

    void SetActiveStatus(bool active);
    bool IsActive() const { return isActive; }
    bool IsReady() const { return isReady; }

    engine::Event<> OnLeverPull;

private:
    void OnCreate() override;
    void OnStart() override;
    void ReadySequence(float duration);
    void OnClicked();
    void RefreshVisual();

    float readyDuration = 1;
    engine::Ref<engine::Entity> activeVisualGO, disabledVisualGO;
    engine::Ref<ClickHandler> clickHander;
    engine::Ref<PositionRecorder> posRecorder;
    bool isActive = false;
    bool isReady = false;
};

}  // namespace rozized
