#pragma once

#include "actions/pictures/click_view_picture.h"
#include "save/components/savable_component.h"
#include "save/photos/photo_manager.h"

namespace engine {
class SpriteRenderer;
class UiImage;
}  // namespace engine

namespace rozized {

class ItemDraggable;

/// Shows a photo on its item and, enlarged, on a tap.
class ClickViewPhoto : public ClickViewPicture, public ISavableComponent, public IPhotoHolder {
public:
    struct PictureFileNameData {
        static void Describe(engine::Type<PictureFileNameData>& type);

        std::string pictureFileName;
    };

    static void Describe(engine::Type<ClickViewPhoto>& type);

    void SetPicture(std::string pictureFileName);

    void LoadComponentDataFromJSON(const std::string& json) override;
    /// A view that has never had a photo takes the next name of its `defaultImage` here.
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return ComponentState::Unknown; }

    std::string GetPhotoName() const override { return state ? state->pictureFileName : ""; }
    void ChangeSprite(engine::Sprite& sprite) override;
    void DestroyObject() override;

private:
    void OnDestroy() override { ReleasePhoto(); }
    void ReleasePhoto();

    engine::Ref<ItemDraggable> selfItem;
    engine::Ref<engine::SpriteRenderer> pictureRenderer;
    engine::Ref<engine::UiImage> canvasPictureRenderer;
    engine::Ref<PhotoFileInfoSO> defaultImage;
    std::optional<PictureFileNameData> state;
};

}  // namespace rozized
