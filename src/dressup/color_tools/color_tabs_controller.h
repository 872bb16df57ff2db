#pragma once

#include "platform/scene/singleton_behaviour.h"

namespace engine {
class Material;
class UiButton;
class UiImage;
}  // namespace engine

namespace rozized {

class ItemBaseSO;

/// Stands for one colour index of the selected item.
class ColorTab : public engine::Component {
public:
    static constexpr engine::Color SELECTED_COLOR = engine::Color::FromBytes(220, 189, 244);
    static constexpr engine::Color UNSELECTED_COLOR = engine::Color::FromBytes(183, 133, 211);

    static void Describe(engine::Type<ColorTab>& type);

    void SetMaterial(engine::Material& material);
    void SetSelected(bool selected);

private:
    void OnCreate() override;

    engine::Ref<engine::UiImage> colorIndicator;
    engine::Ref<engine::UiImage> background;
    engine::Ref<engine::UiButton> button;
};

/// Chooses the colour index on which the palettes and the shade slider act.
class ColorTabsController : public engine::SingletonBehaviour<ColorTabsController> {
public:
    static inline int SelectedColorIndex = 0;

    static void Describe(engine::Type<ColorTabsController>& type);

    /// Shows a tab for each colour that the item has, and selects the first.
    void ShowColors(ItemBaseSO* item);
    void Hide();
    void SetSelected(ColorTab& tab);
    /// Also brings the shade slider to that colour.
    virtual void OnColorTabClick(ColorTab& tab);
    ColorTab* SelectedColorTab() const { return selectedColorTab; }
    const std::vector<engine::Ref<ColorTab>>& ColorTabs() const { return colorTabs; }

protected:
    /// Shows the tabs for which `materialAt(index)` gives a swatch and hides the others, then clicks them all from
    /// the last to the first, which stays selected.
    void ShowTabs(const std::function<engine::Material*(int)>& materialAt);

private:
    std::vector<engine::Ref<ColorTab>> colorTabs;
    engine::Ref<ColorTab> selectedColorTab;
};

}  // namespace rozized
