#pragma once

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/widgets/ui_control.h"

namespace engine {

class Sprite;
class UiImage;
class UiLabel;

/// A choice among options, each a text and perhaps a picture. A tap shows the list of them, a tap on an option picks
/// it and hides the list. Each option is a copy of `itemTemplate`, an inactive object, beside it, in order: its first
/// label takes the text and its child "Image", when there is one, the picture. The list that is shown and hidden is
/// `list`, or else the template's parent.
class UiDropdown : public UiControl {
public:
    struct Option {
        static void Describe(Type<Option>& type);

        std::string text;
        Ref<Sprite> image;
    };

    static void Describe(Type<UiDropdown>& type);

    const std::vector<Option>& Options() const { return options; }
    /// Keeps the value when it is still in range, and tells nobody.
    void SetOptions(std::vector<Option> newOptions);
    void AddOptions(std::vector<Option> more);
    void ClearOptions() { SetOptions({}); }

    /// -1 while there are no options.
    int Value() const { return options.empty() ? -1 : value; }
    /// The text of the chosen option; empty when there is none.
    std::string ValueText() const;
    /// Keeps it in range, and tells the listeners if it is new.
    void SetValue(int index);
    /// Keeps it in range and tells nobody.
    void SetValueWithoutNotify(int index);

    bool IsExpanded() const;
    void Show();
    void Hide();
    void Toggle();

    Event<int> OnChanged;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override;
    void Rebuild();
    void ShowValue() const;
    Entity& List() const { return list ? *list : *itemTemplate->Parent(); }

    std::vector<Option> options;
    int value = 0;
    Ref<UiLabel> caption;
    Ref<UiImage> captionImage;
    Ref<Entity> itemTemplate;
    Ref<Entity> list;
    std::vector<Ref<Entity>> items;
    Calls onChange;
};

}  // namespace engine
