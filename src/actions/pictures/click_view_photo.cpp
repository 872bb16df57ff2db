/*
 * Keeps a view registered with the photo manager under the file name of its photo, and saves and
 * loads that name. SetPicture moves the view from its old photo to a new one, ChangeSprite takes
 * the sprite to show, and destruction releases the photo. The optional state tells a view that was
 * never given a name from one that was loaded without a photo.
 */
#include "actions/pictures/click_view_photo.h"

#include "items/drag/item_draggable.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_image.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickViewPhoto);

void ClickViewPhoto::PictureFileNameData::Describe(Type<PictureFileNameData>& type) {
    type.Field("pictureFileName", &PictureFileNameData::pictureFileName);
}

void ClickViewPhoto::Describe(Type<ClickViewPhoto>& type) {
    type.Base<ClickViewPicture>();
    type.Field("selfItem", &ClickViewPhoto::selfItem).Wire(Wiring::Parents).Required();
    type.Field("pictureRenderer", &ClickViewPhoto::pictureRenderer).Required();
    type.Field("canvasPictureRenderer", &ClickViewPhoto::canvasPictureRenderer).Required();
    type.Field("defaultImage", &ClickViewPhoto::defaultImage);
    type.Method("GetPhotoName", &ClickViewPhoto::GetPhotoName);
}

void ClickViewPhoto::SetPicture(std::string pictureFileName) {
    // The old photo is released first, since ReleasePhoto reads the name from the state that the
    // next line replaces.
    ReleasePhoto();
    state = {std::move(pictureFileName)};
    if (PhotoManager* photos = PhotoManager::Instance()) photos->AddPhotoAndInitializeHolder(*this);
    canvasPictureRenderer->GetEntity().SetActive(true);
}

void ClickViewPhoto::ReleasePhoto() {
    PhotoManager* photos = PhotoManager::Instance();
    // The manager may already be gone when the view is destroyed, and a view without a name has
    // nothing to release.
    if (photos && !GetPhotoName().empty()) photos->RemovePhotoHolder(GetPhotoName(), *this);
}

void ClickViewPhoto::LoadComponentDataFromJSON(const std::string& json) {
    if (auto loaded = ReadSavedState<PictureFileNameData>(json)) return SetPicture(std::move(loaded->pictureFileName));
    // Without readable saved data the state is set but holds no name. That keeps
    // GetComponentDataJSON from taking a default name for this view later.
    state.emplace();
    canvasPictureRenderer->GetEntity().SetActive(false);
}

std::string ClickViewPhoto::GetComponentDataJSON() {
    // A template is asked too, when content is checked, and must not use up a name.
    if (!state && defaultImage && !GetEntity().IsTemplate()) {
        // With the file name "pic" and index 4 the view becomes "pic4". The name stays in the
        // state, so later saves give the same one and the index moves on only once.
        state = {fmt::format("{}{}", defaultImage->FileName, defaultImage->GetCurrentIndex())};
        defaultImage->UpdateIndex();
    }
    return state ? ToJson(*state) : "";
}

void ClickViewPhoto::ChangeSprite(Sprite& sprite) {
    // The item and its enlarged view must change together, or a tap would open another picture
    // than the one on the item.
    pictureRenderer->SetSprite(&sprite);
    canvasPictureRenderer->SetSprite(&sprite);
}

void ClickViewPhoto::DestroyObject() { selfItem->DestroyItem(); }

}  // namespace rozized
