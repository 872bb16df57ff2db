/*
 * Opens a canvas on a tap and lets the picture on it grow from nothing to its normal size.
 */
#include "actions/pictures/click_view_picture.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickViewPicture);

void ClickViewPicture::Describe(Type<ClickViewPicture>& type) {
    type.Field("viewCanvas", &ClickViewPicture::viewCanvas).Required();
    type.Field("visualObj", &ClickViewPicture::visualObj).Required();
    type.Field("scaleDuration", &ClickViewPicture::scaleDuration);
}

void ClickViewPicture::OnValidate(Problems& problems) {
    if (viewCanvas && viewCanvas->IsActiveSelf()) {
        problems.Report(fmt::format("viewCanvas was left turned on. Disable the canvas on {}!", Name()));
    }
}

void ClickViewPicture::ExecuteClickAction() {
    // Stored on the first tap only, because a tap during the growth would otherwise take a
    // half-grown size, say 0.5 instead of 1, as the normal one.
    if (!originalScale) originalScale = visualObj->LocalScale();
    visualObj->SetLocalScale(Vec3(0));
    popIn.Cancel();
    popIn = Tween::Scale(*visualObj, *originalScale, scaleDuration);
    viewCanvas->SetActive(true);
}

}  // namespace rozized
