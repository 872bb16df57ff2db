/*
 * Keeps a chosen index into the options and a set of item objects that mirrors them. Each change
 * of the options ends in Rebuild, which replaces the items, then brings the index into range and
 * refreshes the caption. A tap on an item goes through SetValue, the path that tells listeners.
 */
#include "platform/ui/widgets/ui_dropdown.h"

#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"

namespace engine {

ENGINE_REGISTER(UiDropdown);

void UiDropdown::Option::Describe(Type<Option>& type) {
    type.Field("text", &Option::text);
    type.Field("image", &Option::image);
    type.Shorthand("text");
}

void UiDropdown::Describe(Type<UiDropdown>& type) {
    type.Base<UiControl>();
    type.Field("options", &UiDropdown::options);
    type.Field("value", &UiDropdown::value);
    type.Field("caption", &UiDropdown::caption);
    type.Field("captionImage", &UiDropdown::captionImage);
    type.Field("itemTemplate", &UiDropdown::itemTemplate).Required();
    type.Field("list", &UiDropdown::list);
    type.Field("onChange", &UiDropdown::onChange);
    type.Method("Value", &UiDropdown::Value);
    type.Method("ValueText", &UiDropdown::ValueText);
    type.Method("IsExpanded", &UiDropdown::IsExpanded);
    type.Method("SetValue", &UiDropdown::SetValue);
    type.Method("Show", &UiDropdown::Show);
    type.Method("Hide", &UiDropdown::Hide);
}

void UiDropdown::OnCreate() {
    // The template only serves to be copied; Rebuild makes its copies active.
    itemTemplate->SetActive(false);
    Hide();
    Rebuild();
}

void UiDropdown::SetOptions(std::vector<Option> newOptions) {
    options = std::move(newOptions);
    Rebuild();
}

void UiDropdown::AddOptions(std::vector<Option> more) {
    for (Option& option : more) options.push_back(std::move(option));
    Rebuild();
}

std::string UiDropdown::ValueText() const {
    return value >= 0 && value < static_cast<int>(options.size()) ? options[value].text : std::string();
}

void UiDropdown::SetValue(int index) {
    // Compares through Value(), which is -1 without options both before and after, so setting a
    // value on an empty dropdown tells nobody.
    const int before = Value();
    SetValueWithoutNotify(index);
    if (Value() == before) return;
    onChange.Invoke(value);
    OnChanged.Raise(value);
}

void UiDropdown::SetValueWithoutNotify(int index) {
    // With three options, 5 becomes 2 and -1 becomes 0. Without options the upper bound would be
    // -1, below the lower one, which std::clamp does not allow; the inner max makes it 0.
    value = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    ShowValue();
}

bool UiDropdown::IsExpanded() const { return List().IsActiveSelf(); }

void UiDropdown::Show() {
    // Opening needs an interactable control and at least one option, while Hide works in any
    // state.
    if (IsInteractable() && !options.empty()) List().SetActive(true);
}

void UiDropdown::Hide() { List().SetActive(false); }

void UiDropdown::Toggle() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void UiDropdown::OnPointerClick(const PointerEvent&) { Toggle(); }

void UiDropdown::Rebuild() {
    for (const Ref<Entity>& item : items) {
        if (item) DestroyNow(*item);
    }
    items.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Entity& item = Instantiate(*itemTemplate, {.parent = itemTemplate->Parent(), .active = true});
        if (auto* label = item.GetComponentInChildren<UiLabel>()) label->SetText(options[i].text);
        if (Entity* picture = item.Find("Image")) {
            picture->SetActive(options[i].image.Get() != nullptr);
            if (auto* image = picture->GetComponent<UiImage>()) image->SetSprite(options[i].image);
        }
        if (auto* button = item.GetComponent<UiButton>()) {
            // The index is captured by value and stays right because a change of the options
            // replaces the items along with their handlers. Hiding comes first, so listeners find
            // the list closed.
            button->OnClick.Add(this, [this, i] {
                Hide();
                SetValue(i);
            });
        }
        items.emplace_back(&item);
    }
    // The options may have become fewer: a value of 4 turns into 1 when two are left. Clearing
    // them resets it to 0, so options added later start at the first.
    SetValueWithoutNotify(value);
}

void UiDropdown::ShowValue() const {
    const Option* chosen = value >= 0 && value < static_cast<int>(options.size()) ? &options[value] : nullptr;
    if (caption) caption->SetText(chosen ? chosen->text : std::string());
    if (captionImage) {
        // The picture's object is switched off when the chosen option has no image.
        captionImage->GetEntity().SetActive(chosen && chosen->image.Get());
        captionImage->SetSprite(chosen ? chosen->image : Ref<Sprite>());
    }
}

}  // namespace engine
