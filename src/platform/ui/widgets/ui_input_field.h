#pragma once

#include "platform/core/event.h"
#include "platform/input/keyboard.h"
#include "platform/scene/calls.h"
#include "platform/ui/widgets/ui_control.h"

namespace engine {

class UiLabel;

/// A line or a box of text that the keyboard edits once a tap has given it the focus. Its label shows the text as
/// plain characters, or one `*` each when it is masked; the placeholder shows while the text is empty.
class UiInputField : public UiControl, public TextReceiver {
public:
    /// One line; lines that may come pasted, with return submitting; or lines that return breaks.
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    static void Describe(Type<UiInputField>& type);

    const std::string& Text() const { return text; }
    /// Tells the value's listeners, if the text is new. Longer texts are cut to the limit.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool IsFocused() const;
    /// Gives it the keyboard, with the caret at the end of the text.
    void Focus();
    /// Takes the keyboard away, which ends the edit.
    void Unfocus();

    // After the calls that content has bound; each gets the text.
    Event<const std::string&> OnValueChanged;
    /// Return, unless it breaks the line, just before the edit ends.
    Event<const std::string&> OnSubmit;
    /// The focus has gone: by return, escape, a press elsewhere, another field or the field's own disabling.
    Event<const std::string&> OnEndEdit;

    LineType lineType = LineType::SingleLine;
    bool masked = false;
    /// In characters; 0 is none.
    int characterLimit = 0;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnTextInput(std::string_view typed) override;
    void OnKeyPressed(Key key) override;
    void OnFocusLost() override;
    const Entity* FocusArea() const override { return &GetEntity(); }

    void Insert(std::string_view typed);
    void Change(std::string value);
    void Show();

    std::string text;
    Ref<UiLabel> textLabel;
    Ref<Entity> placeholder;
    Calls onValueChanged;
    Calls onSubmit;
    Calls onEndEdit;

    /// A byte of `text` at the start of a character.
    std::size_t caret = 0;
    float blink = 0;
};

}  // namespace engine
