#pragma once

#include "platform/engine.h"

namespace rozized {

/// What an object does when it is tapped.
class ClickActionBase : public engine::Component {
public:
    void HandleClick();
    /// The press has become a drag.
    void CancelClick() { CancelClickAction(); }
    /// Ignores the block and raises nothing.
    void ExecuteActionFromOutside() { ExecuteClickAction(); }

    virtual void ExecuteClickAction() = 0;
    virtual void CancelClickAction() = 0;

    bool BlockInteraction() const { return blockInteraction; }
    void SetBlockInteraction(bool block) { blockInteraction = block; }

    engine::Event<> OnHandleClick;

private:
    bool blockInteraction = false;
};

}  // namespace rozized
