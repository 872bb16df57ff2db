/*
 * Queues text and key presses in the order they came and hands them, in the input phase, to the
 * one receiver that has the focus. Type and Press only add to the queue, and Dispatch empties it.
 * SetFocus and NoticePress move the focus, which shares the state behind State() with the queue.
 */
#include "platform/input/keyboard.h"

#include <variant>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/scene/entity.h"

namespace engine {
namespace {

struct KeyboardState {
    std::vector<std::variant<std::string, Key>> queue;
    Ref<TextReceiver> focused;
};

KeyboardState& State() {
    [[clang::no_destroy]] static KeyboardState state;
    return state;
}

// The area counts as within itself, and a null entity is within nothing.
bool IsWithin(const Entity* entity, const Entity* area) {
    for (; entity; entity = entity->Parent()) {
        if (entity == area) return true;
    }
    return false;
}

void Dispatch() {
    // The queue is emptied before any receiver runs, so what a handler types waits for the next
    // dispatch and does not grow the vector under this loop.
    for (auto& entry : std::exchange(State().queue, {})) {
        // Read again for each entry, because handling the one before may have moved the focus.
        TextReceiver* receiver = State().focused;
        if (!receiver) continue;
        Guard(dynamic_cast<const Object*>(receiver), [&] {
            if (const auto* text = std::get_if<std::string>(&entry)) {
                receiver->OnTextInput(*text);
            } else {
                receiver->OnKeyPressed(std::get<Key>(entry));
            }
        });
    }
}

const PhaseHook dispatchHook(Phase::Input, Dispatch, 1);
/// What was typed and not yet taken goes with the run of the engine that it was typed into.
const PhaseHook forgetAtShutdown(Phase::Shutdown, [] { State().queue.clear(); });

}  // namespace

void Keyboard::Type(std::string text) {
    if (!text.empty()) State().queue.emplace_back(std::move(text));
}

void Keyboard::Press(Key key) { State().queue.emplace_back(key); }

TextReceiver* Keyboard::Focused() { return State().focused; }

void Keyboard::SetFocus(TextReceiver* receiver) {
    TextReceiver* before = State().focused;
    // Set before the old receiver is told, so that its OnFocusLost already sees the new focus.
    State().focused = receiver;
    if (!before || before == receiver) return;
    Guard(dynamic_cast<const Object*>(before), [&] { before->OnFocusLost(); });
}

void Keyboard::NoticePress(const Entity* target) {
    const TextReceiver* receiver = State().focused;
    if (receiver && !IsWithin(target, receiver->FocusArea())) SetFocus(nullptr);
}

}  // namespace engine
