#pragma once

#include <string>
#include <string_view>

namespace engine {

class Entity;

/// The keys that editing text needs; the rest arrive as text. A line break is Shift+Return: it breaks the line in a
/// field of several lines, and is a Return in a field of one.
enum class Key { Return, Backspace, Delete, Left, Right, Home, End, Escape, Tab, LineBreak };

/// What takes the keyboard while it has the focus. It must also be an Object, so that the focus is a weak reference.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKeyPressed(Key key) = 0;
    /// Another receiver has the focus now, or nobody has.
    virtual void OnFocusLost() {}
    /// The object whose presses keep the focus here.
    virtual const Entity* FocusArea() const = 0;
};

/// The window's or a script's keys, handed in the input step to the receiver that has the focus; with no focus they
/// are dropped. A press on anything outside the focused receiver's area takes the focus away.
class Keyboard {
public:
    // They take effect in the next frame.
    static void Type(std::string text);
    static void Press(Key key);

    static TextReceiver* Focused();
    /// Tells the receiver that had the focus, if another. Null takes it away.
    static void SetFocus(TextReceiver* receiver);

    /// The input step tells this of each press, before the press's handlers hear of it.
    static void NoticePress(const Entity* target);
};

}  // namespace engine
