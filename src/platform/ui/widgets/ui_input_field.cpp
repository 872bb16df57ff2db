/*
 * Edits UTF-8 text for the keyboard's focused receiver, with a caret that counts bytes but rests
 * at the start of a character. Insert and the deleting keys each build a changed copy and hand it
 * to Change, which cuts it to the limit, stores it, redraws and only then tells the listeners.
 * Show derives the label, the placeholder and the caret from the current state, so it has to run
 * after a change to the text, caret, focus or blink phase.
 */
#include "platform/ui/widgets/ui_input_field.h"

#include "platform/core/time.h"
#include "platform/reflect/node.h"
#include "platform/ui/ui_label.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.53f;

// In UTF-8 the bytes after a character's first have 10 as their top two bits, which the mask 0xC0
// picks out. Of the two bytes of "é", C3 and A9, only A9 matches.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

/// The longest start of `text` with at most `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        // Stops at the first byte of the character after the last one wanted, so none is split:
        // two characters of "aéb" are three bytes.
        if (!IsContinuation(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

std::size_t Previous(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    // Steps over continuation bytes, so a character of several bytes is passed in one move.
    do --at;
    while (at > 0 && IsContinuation(text[at]));
    return at;
}

std::size_t Next(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return at;
}

}  // namespace

ENGINE_REGISTER(UiInputField);

void UiInputField::Describe(Type<UiInputField>& type) {
    type.Base<UiControl>();
    type.Field("text", &UiInputField::text);
    type.Field("textLabel", &UiInputField::textLabel).Required();
    type.Field("placeholder", &UiInputField::placeholder);
    type.Field("lineType", &UiInputField::lineType);
    type.Field("masked", &UiInputField::masked);
    type.Field("characterLimit", &UiInputField::characterLimit);
    type.Field("onValueChanged", &UiInputField::onValueChanged);
    type.Field("onSubmit", &UiInputField::onSubmit);
    type.Field("onEndEdit", &UiInputField::onEndEdit);
    type.Method("Text", &UiInputField::Text);
    type.Method("Focus", &UiInputField::Focus);
    type.Method("Unfocus", &UiInputField::Unfocus);
}

void UiInputField::SetText(std::string value) { Change(std::move(value)); }

void UiInputField::SetTextWithoutNotify(std::string value) {
    if (characterLimit > 0) value = FirstCharacters(value, static_cast<std::size_t>(characterLimit));
    text = std::move(value);
    caret = text.size();
    Show();
}

bool UiInputField::IsFocused() const { return Keyboard::Focused() == this; }

void UiInputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    caret = text.size();
    blink = 0;
    Keyboard::SetFocus(this);
    // Show asks IsFocused, so the focus has to be set before it.
    Show();
}

void UiInputField::Unfocus() {
    // The test keeps this field from taking the focus away from another one.
    if (IsFocused()) Keyboard::SetFocus(nullptr);
}

void UiInputField::OnDisable() {
    Unfocus();
    Show();
}

void UiInputField::OnUpdate() {
    if (!IsFocused()) return;
    const bool wasOn = blink < kBlinkSeconds;
    blink = std::fmod(blink + Time::UnscaledDelta(), 2 * kBlinkSeconds);
    // Redraws only when the caret turns on or off. It is on for the first half of a cycle of 1.06
    // seconds, so a step from 0.5 to 0.6 hides it.
    if (wasOn != (blink < kBlinkSeconds)) Show();
}

void UiInputField::OnPointerDown(const PointerEvent&) {
    // Focus moves the caret to the end, so a press on a field that already has the focus leaves it
    // in place.
    if (!IsFocused()) Focus();
}

void UiInputField::OnTextInput(std::string_view typed) { Insert(typed); }

void UiInputField::OnKeyPressed(Key key) {
    // Restarts the blink, so the caret is visible while keys are worked.
    blink = 0;
    switch (key) {
        case Key::LineBreak:
            // A line break is inserted in both multi-line types, while in a single line it submits
            // as return does.
            if (lineType != LineType::SingleLine) return Insert("\n");
            [[fallthrough]];
        case Key::Return:
            if (lineType == LineType::MultiLineNewline) return Insert("\n");
            onSubmit.Invoke(Node(text));
            OnSubmit.Raise(text);
            return Unfocus();
        case Key::Escape: return Unfocus();
        case Key::Backspace: {
            if (caret == 0) return;
            const std::size_t from = Previous(text, caret);
            std::string value = text;
            value.erase(from, caret - from);
            // Change only limits the caret to the text's length, so it is moved here: backspace in
            // "abc" at 2 leaves "ac" with the caret at 1.
            caret = from;
            return Change(std::move(value));
        }
        case Key::Delete: {
            if (caret >= text.size()) return;
            std::string value = text;
            value.erase(caret, Next(text, caret) - caret);
            return Change(std::move(value));
        }
        case Key::Left: caret = Previous(text, caret); break;
        case Key::Right: caret = Next(text, caret); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = text.size(); break;
        case Key::Tab: return;
    }
    Show();
}

void UiInputField::OnFocusLost() {
    Show();
    onEndEdit.Invoke(Node(text));
    OnEndEdit.Raise(text);
}

void UiInputField::Insert(std::string_view typed) {
    std::string piece(typed);
    if (lineType == LineType::SingleLine) std::erase_if(piece, [](char c) { return c == '\n' || c == '\r'; });
    if (characterLimit > 0) {
        const std::size_t used = CountCharacters(text);
        const auto limit = static_cast<std::size_t>(characterLimit);
        // With a limit of 10 and 8 used, a paste of 5 characters adds its first 2. Cutting the
        // piece here spares the text behind the caret, as the cut in Change takes from the end.
        // The comparison keeps the unsigned difference from wrapping.
        piece = FirstCharacters(piece, used < limit ? limit - used : 0);
    }
    if (piece.empty()) return;
    std::string value = text;
    value.insert(caret, piece);
    caret += piece.size();
    Change(std::move(value));
}

void UiInputField::Change(std::string value) {
    if (characterLimit > 0) value = FirstCharacters(value, static_cast<std::size_t>(characterLimit));
    caret = std::min(caret, value.size());
    // Listeners are not told of an equal text, but the caret may have moved and needs drawing.
    if (value == text) return Show();
    text = std::move(value);
    Show();
    onValueChanged.Invoke(Node(text));
    OnValueChanged.Raise(text);
}

void UiInputField::Show() {
    // The focus hides the placeholder even while the text is still empty.
    if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
    if (!textLabel) return;
    textLabel->SetRichText(false);
    textLabel->SetText(masked ? std::string(CountCharacters(text), '*') : text);
    // A masked label has one star for each character, so the byte offset becomes a count: behind
    // "é" the caret is at byte 2 but star 1.
    const std::size_t shownCaret = masked ? CountCharacters(std::string_view(text).substr(0, caret)) : caret;
    const bool caretOn = IsFocused() && blink < kBlinkSeconds;
    textLabel->SetCaret(caretOn ? std::optional(shownCaret) : std::nullopt);
}

}  // namespace engine
