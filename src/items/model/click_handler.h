#pragma once

#include "items/model/click_action_base.h"
#include "items/model/click_pointer_events.h"

namespace rozized {

/// Turns a press and a release on its relays into a tap, however long the press lasted.
class ClickHandler : public engine::Component {
public:
    static void Describe(engine::Type<ClickHandler>& type);

    virtual void OnPointerDown(const engine::PointerEvent& event);
    virtual void OnPointerUp(const engine::PointerEvent& event);
    void HandleClickEvent();
    void CancelClickActions();

    bool IsClicked() const { return isClicked; }
    void SetIsClicked(bool clicked) { isClicked = clicked; }
    bool BlockClick() const { return blockClick; }
    void SetBlockClick(bool block) { blockClick = block; }
    const std::vector<engine::Ref<ClickActionBase>>& ClickActions() const { return clickActions; }
    ClickPointerEvents& PointerEvents() const { return *pointerEvents; }

    /// Before the reactions run.
    engine::Event<> OnClick;

protected:
    void OnCreate() override;

private:
    engine::Ref<ClickPointerEvents> pointerEvents;
    std::vector<engine::Ref<ClickPointerEvents>> optionalClickPointers;
    std::vector<engine::Ref<ClickActionBase>> clickActions;
    bool isClicked = false;
    bool blockClick = false;
};

}  // namespace rozized
