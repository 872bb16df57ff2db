#include "foundation/ui/scroll_hints.h"

#include "platform/ui/widgets/scroll_view.h"

namespace rozized {

ENGINE_REGISTER(ScrollHints);

namespace {

/// Less than this out of view counts as nothing, so that a row at rest on its end shows no mark.
constexpr float kHiddenEnough = 4;

}  // namespace

void ScrollHints::Describe(engine::Type<ScrollHints>& type) {
    type.Field("scrollView", &ScrollHints::scrollView);
    type.Field("before", &ScrollHints::before).Required();
    type.Field("after", &ScrollHints::after).Required();
}

void ScrollHints::Show(bool moreBefore, bool moreAfter) {
    before->SetActive(moreBefore);
    after->SetActive(moreAfter);
}

void ScrollHints::OnLateUpdate() {
    if (!scrollView) return;
    Show(scrollView->HiddenBefore().x > kHiddenEnough, scrollView->HiddenAfter().x > kHiddenEnough);
}

}  // namespace rozized
