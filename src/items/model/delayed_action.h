#pragma once

#include "items/model/action_base.h"

namespace rozized {

/// An action that takes effect on each partner once the two have been held together for a while.
class DelayedAction : public ActionBase {
public:
    /// Nothing while the same partner is already waited for.
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;
    void StopActionTweens();

protected:
    explicit DelayedAction(float delay);
    virtual void PerformWith(ItemBase& item) = 0;

    /// In seconds.
    float combineAfter;

private:
    std::unordered_map<engine::Ref<ItemBase>, engine::Tween> pending;
};

}  // namespace rozized
