#pragma once

#include "items/model/action_base.h"

namespace rozized {

class DragControllerBase;

/// An action that answers to its own item being picked up and put down.
class DragActionBase : public PassiveAction {
public:
    static void Describe(engine::Type<DragActionBase>& type);

    virtual void OnDraggingStarted() = 0;
    virtual void OnDraggingStopped() = 0;

protected:
    void OnCreate() override;

    engine::Ref<DragControllerBase> dragController;
};

}  // namespace rozized
