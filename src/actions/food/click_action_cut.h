#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

class ActionCut;

/// Food that falls into its pieces at a tap, without a knife.
class ClickActionCut : public ClickActionBase {
public:
    static void Describe(engine::Type<ClickActionCut>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override {}

private:
    void OnValidate(engine::Problems& problems) override;

    engine::Ref<ActionCut> actionCut;
};

}  // namespace rozized
