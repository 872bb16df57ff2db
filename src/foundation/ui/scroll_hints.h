#pragma once

#include "platform/engine.h"

namespace engine {
class ScrollView;
}

namespace rozized {

/// Shows a mark at each end of a sideways row while more of the row lies beyond that end, so that a child sees that it
/// goes on. It follows its scroll view, or, without one, whatever scrolls calls Show.
class ScrollHints : public engine::Component {
public:
    static void Describe(engine::Type<ScrollHints>& type);

    void Show(bool moreBefore, bool moreAfter);

private:
    void OnLateUpdate() override;

    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Entity> before, after;
};

}  // namespace rozized
