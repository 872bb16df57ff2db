/*
 * Turns queued finger changes into touch phases and pointer events. Press, Move and Release only
 * add to a queue; Dispatch, hooked to the input phase, ages the touches of the last frame, applies
 * the changes that fit and then sends events through Begin, Continue and StartDrag. A Gesture
 * remembers, from press to release, which objects are pressed and dragged. Registered pickers
 * gather what lies under a point, and the ranks of their hits decide which is on top.
 */
#include "platform/input/input.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/input/keyboard.h"
#include "platform/scene/component.h"

namespace engine {
namespace {

// For an Ended change the position means nothing; the touch keeps its last one.
struct FingerChange {
    TouchPhase phase;
    int fingerId;
    Vec2 position;
};

// The object in `event.pressed` gets the release and the click, the one in `dragged` the drag.
// Either may be null, and Send then reaches no one.
struct Gesture {
    PointerEvent event;
    Ref<Entity> dragged;
    /// Changes when the gesture is handed over.
    int holder = 0;
};

struct InputState {
    std::vector<void (*)(Vec2, std::vector<Hit>&)> pickers;
    std::vector<FingerChange> queue;
    std::vector<Touch> touches;
    std::map<int, Gesture> gestures;
    Vec2 primaryPosition{};
    // How many handlers fell through to the default OnDrag since StartDrag last set this to 0.
    int declinedDrags = 0;
};

InputState& State() {
    // Built on first use, because pickers register from constants in several source files, whose
    // order of construction the language leaves open.
    [[clang::no_destroy]] static InputState state;
    return state;
}

std::vector<Component*> HandlersOn(const Entity* entity) {
    if (!entity) return {};
    std::vector<Component*> handlers = entity->Components();
    std::erase_if(handlers, [](Component* component) {
        return !component->IsActiveAndEnabled() || !dynamic_cast<PointerHandler*>(component);
    });
    return handlers;
}

/// Answers with the number of handlers.
int Send(const Entity* entity, void (PointerHandler::*method)(const PointerEvent&), PointerEvent event) {
    // The handlers are listed before the first call and `event` is a copy, so a handler that
    // changes components or hands the gesture over does not disturb this round.
    const std::vector<Component*> handlers = HandlersOn(entity);
    for (Component* handler : handlers) {
        // A handler called earlier in the round may have destroyed this one.
        if (handler->IsAlive()) Guard(handler, [&] { (dynamic_cast<PointerHandler*>(handler)->*method)(event); });
    }
    return static_cast<int>(handlers.size());
}

void Begin(const Touch& touch) {
    Gesture& gesture = State().gestures[touch.fingerId] = {};
    Entity* target = Input::PressTarget(touch.position);
    gesture.event = {touch.fingerId, touch.position, touch.position, {}, target};
    Keyboard::NoticePress(target);
    Send(target, &PointerHandler::OnPointerDown, gesture.event);
    // Starts from the gesture and not from `target`, since OnPointerDown may have handed the
    // finger over.
    for (Entity* above = gesture.event.pressed; above; above = above->Parent()) {
        Send(above, &PointerHandler::OnPotentialDrag, gesture.event);
    }
}

// Climbs from the pressed object until one takes the drag. An object takes it when at least one of
// its handlers has its own OnDrag: with two handlers, two declines move on to the parent, while
// one decline settles it here. Objects passed over have still received OnBeginDrag. If none takes
// it, `dragged` stays null and later moves reach no one.
void StartDrag(Gesture& gesture) {
    gesture.event.dragging = true;
    const int holder = gesture.holder;
    for (Entity* target = gesture.event.pressed; target; target = target->Parent()) {
        Send(target, &PointerHandler::OnBeginDrag, gesture.event);
        State().declinedDrags = 0;
        const int handlers = Send(target, &PointerHandler::OnDrag, gesture.event);
        // A handler has called HandOver, which already set both objects; going on would overwrite
        // them.
        if (gesture.holder != holder) return;
        if (handlers == State().declinedDrags) continue;
        gesture.dragged = target;
        // When a parent takes the drag, the pressed object gets its release now and no click
        // later, as for a button inside a scrolling list.
        if (gesture.event.pressed != target) {
            Send(gesture.event.pressed, &PointerHandler::OnPointerUp, gesture.event);
            gesture.event.pressed = nullptr;
        }
        return;
    }
}

void Continue(const Touch& touch) {
    Gesture& gesture = State().gestures[touch.fingerId];
    PointerEvent& event = gesture.event;
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.phase == TouchPhase::Ended) {
        Send(event.pressed, &PointerHandler::OnPointerUp, event);
        // A click needs the release to land on the object that was pressed. The null check keeps a
        // press and release over nothing from counting.
        if (event.pressed && event.pressed == Input::PressTarget(event.position)) {
            Send(event.pressed, &PointerHandler::OnPointerClick, event);
        }
        Send(gesture.dragged, &PointerHandler::OnEndDrag, event);
        // Comes last, because `gesture` and `event` refer into the erased entry.
        State().gestures.erase(touch.fingerId);
    } else if (event.dragging) {
        Send(gesture.dragged, &PointerHandler::OnDrag, event);
    } else if (glm::distance(event.position, event.pressPosition) >= Input::kDragStartDistance) {
        // Reached at 10 pixels from the press, so an offset of (6, 8) is just enough. StartDrag
        // sends the first OnDrag itself.
        StartDrag(gesture);
    }
}

/// A finger has one phase in a frame, so the change may have to wait for the next.
bool TryApply(const FingerChange& change) {
    std::vector<Touch>& touches = State().touches;
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // A move or release of an unknown finger is dropped, yet counts as applied so that it
        // leaves the queue.
        if (change.phase == TouchPhase::Began) touches.push_back({change.fingerId, change.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    if (change.phase == TouchPhase::Ended) {
        // The movement is shown in this frame and the release in the next.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (change.position != touch->position) {
        // Moves within a frame add up: from x = 0 to 3 and then to 5 gives a delta of 3 + 2 = 5.
        touch->delta += change.position - std::exchange(touch->position, change.position);
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

void Dispatch() {
    InputState& state = State();
    // Ended touches were kept for one frame so that the game could see them; the rest start anew
    // as Stationary.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};

    // Once a change has to wait, the later ones of that finger wait behind it, which keeps their
    // order. A press, a move and a release queued together show as Began, Moved and Ended in three
    // successive frames.
    std::set<int> waiting;
    for (const FingerChange& change : std::exchange(state.queue, {})) {
        if (!waiting.contains(change.fingerId) && TryApply(change)) continue;
        waiting.insert(change.fingerId);
        state.queue.push_back(change);
    }

    if (!state.touches.empty()) state.primaryPosition = state.touches.front().position;
    // Handlers may call Press or Release from here, since these touch only the queue and not this
    // list.
    for (const Touch& touch : state.touches) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (touch.phase != TouchPhase::Stationary) {
            Continue(touch);
        }
    }
}

bool PrimaryIs(TouchPhase phase) { return !State().touches.empty() && State().touches.front().phase == phase; }

const PhaseHook dispatchHook(Phase::Input, Dispatch);
/// A finger still down when the engine shuts down is not down in the start that follows in the same process.
const PhaseHook forgetAtShutdown(Phase::Shutdown, [] {
    InputState& state = State();
    // The pickers stay, because the constants that registered them are not built again within the
    // process.
    state.queue.clear();
    state.touches.clear();
    state.gestures.clear();
    state.primaryPosition = {};
    state.declinedDrags = 0;
});

}  // namespace

void PointerHandler::OnDrag(const PointerEvent&) { ++State().declinedDrags; }

Picker::Picker(void (*addHits)(Vec2, std::vector<Hit>&)) { State().pickers.push_back(addHits); }

void Input::Press(int fingerId, Vec2 position) { State().queue.push_back({TouchPhase::Began, fingerId, position}); }
void Input::Move(int fingerId, Vec2 position) { State().queue.push_back({TouchPhase::Moved, fingerId, position}); }
void Input::Release(int fingerId) { State().queue.push_back({TouchPhase::Ended, fingerId, {}}); }

void Input::ReleaseAll() {
    // A press still in the queue is forgotten before the game sees it; fingers already listed get
    // a release for the next frame.
    State().queue.clear();
    for (const Touch& touch : Touches()) Release(touch.fingerId);
}

const std::vector<Touch>& Input::Touches() { return State().touches; }

const Touch* Input::FindTouch(int fingerId) {
    const auto touch = std::ranges::find(Touches(), fingerId, &Touch::fingerId);
    // The pointer leads into the list that Dispatch changes, so it must not be kept for a later
    // frame.
    return touch == Touches().end() ? nullptr : &*touch;
}

bool Input::WasPrimaryPressed() { return PrimaryIs(TouchPhase::Began); }
bool Input::WasPrimaryReleased() { return PrimaryIs(TouchPhase::Ended); }
bool Input::IsPrimaryHeld() { return !Touches().empty() && !WasPrimaryReleased(); }
Vec2 Input::PrimaryPosition() { return State().primaryPosition; }

std::partial_ordering Hit::Rank::operator<=>(const Rank& other) const {
    if (const auto outer = std::tie(overlay, sortingLayer, sortingOrder) <=>
                           std::tie(other.overlay, other.sortingLayer, other.sortingOrder);
        outer != 0) {
        return outer;
    }
    // The last step of each is its own picture, or its own depth.
    const std::size_t groups = std::min(drawn.steps.size(), other.drawn.steps.size());
    // With three steps against two, only the first pair is compared. Equal serials mean a shared
    // group, so the search goes one level deeper.
    for (std::size_t i = 0; i + 1 < groups; ++i) {
        const SortKey::Step& mine = drawn.steps[i];
        const SortKey::Step& theirs = other.drawn.steps[i];
        if (mine.serial == theirs.serial) continue;
        if (const auto placed = std::tie(mine.layer, mine.order, mine.nearness) <=>
                                std::tie(theirs.layer, theirs.order, theirs.nearness);
            placed != 0) {
            return placed;
        }
        // Different groups placed alike are told apart by nearness below, not by their inner
        // steps.
        break;
    }
    if (const auto depth = nearness <=> other.nearness; depth != 0) return depth;
    return drawn <=> other.drawn;
}

Entity* Input::Pick(Vec2 screenPoint) {
    std::vector<Hit> hits;
    for (const auto addHits : State().pickers) addHits(screenPoint, hits);
    // max_element returns the first of equal maxima, which lets the earlier picker win a tie.
    return hits.empty() ? nullptr : std::ranges::max_element(hits, std::less(), &Hit::rank)->entity;
}

Entity* Input::NearestHandling(Entity* entity) {
    while (entity && HandlersOn(entity).empty()) entity = entity->Parent();
    return entity;
}

Entity* Input::PressTarget(Vec2 screenPoint) { return NearestHandling(Pick(screenPoint)); }

void Input::HandOver(int fingerId, Entity& target) {
    const auto entry = State().gestures.find(fingerId);
    if (entry == State().gestures.end()) return;
    Gesture& gesture = entry->second;
    // With both set, later moves, the release and the click go to the new object. If nothing at or
    // above it handles pointers, both become null and the rest of the gesture goes unheard.
    gesture.dragged = gesture.event.pressed = NearestHandling(&target);
    ++gesture.holder;
}

}  // namespace engine
