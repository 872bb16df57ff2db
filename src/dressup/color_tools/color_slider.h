#pragma once

#include "items/avatars/category.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class UiImage;
class UiSlider;
}  // namespace engine

namespace rozized {

class AttachmentsHandler;
class InfiniteScrollView;
class ItemBaseSO;
class MaterialsController;
class IItemsScrollView;

/// The shade slider, and the switch of the whole colour panel.
class ColorSlider : public engine::SingletonBehaviour<ColorSlider> {
public:
    static void Describe(engine::Type<ColorSlider>& type);

    void EnableColorSelection(ItemBaseSO& item);
    void DisableColorSelection();
    void SetColorSelectionActive(bool active) { colorsSelection->SetActive(active); }
    /// Nothing happens when the slider is in that state already. Hiding it may take the panel along.
    void SetSliderActive(bool active, bool disableColorSelection);
    void DisableSlider();

    /// Brings the slider to the selected colour of what is worn in the category; false when that takes no shade.
    bool TryUpdateSlider(Category category, bool allowDisableSlider);
    void UpdateSliderColor(engine::Color dark, engine::Color main, engine::Color light);

    /// Recolours the cell of the worn item, if that is in view.
    void UpdateSelectedItemIconColor() const;

private:
    void OnCreate() override;
    void OnValueChanged(float value);

    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiImage> sliderBackground;
    engine::Ref<engine::Entity> colorsSelection;
    engine::Ref<AttachmentsHandler> attachmentsHandler;
    engine::Ref<MaterialsController> materialsController;
    engine::Ref<InfiniteScrollView> infiniteScrollView;
    engine::Ref<IItemsScrollView> subcategoryPreviewController;

    /// The shade last given to each pairing of item, colour index and palette.
    std::unordered_map<std::string, float> colorPaletteValues;
    std::string currentPaletteName;
};

}  // namespace rozized
