#pragma once

#include <compare>

#include "platform/input/pointer.h"
#include "platform/render/sorting.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// Something under a screen point. Of two hits, the one with the greater rank is on top.
struct Hit {
    struct Rank {
        /// Overlays are above whatever the cameras show.
        bool overlay = false;
        int sortingLayer = 0;
        int sortingOrder = 0;
        /// Minus z.
        float nearness = 0;
        /// Where it is drawn, for two hits that are otherwise level: what is drawn in front takes the press, as a
        /// cover over a button does where both lie at one depth in one group.
        SortKey drawn;

        /// By overlay, layer and order; then, where the two lie in different groups inside a group they share, as
        /// those groups are drawn, so that a thing lying in front of a box takes the press over the box's front;
        /// then by nearness and as drawn.
        std::partial_ordering operator<=>(const Rank& other) const;
        bool operator==(const Rank& other) const { return (*this <=> other) == 0; }
    };

    Entity* entity;
    Rank rank;
};

/// A constant of this type at namespace scope adds a source of hits. Among equal ranks, the first added is on top.
struct Picker {
    explicit Picker(void (*addHits)(Vec2 screenPoint, std::vector<Hit>& hits));
};

/// The fingers on the screen. Positions are in pixels from the lower left corner.
class Input {
public:
    static constexpr float kDragStartDistance = 10;

    // From the window or a script; they take effect in the next frame.
    static void Press(int fingerId, Vec2 position);
    static void Move(int fingerId, Vec2 position);
    static void Release(int fingerId);
    static void ReleaseAll();

    /// In the order of their presses. A finger is still here in the frame of its release.
    static const std::vector<Touch>& Touches();
    static const Touch* FindTouch(int fingerId);

    // The primary pointer is the first of the touches.
    static bool WasPrimaryPressed();
    static bool WasPrimaryReleased();
    static bool IsPrimaryHeld();
    /// Where it is, or last was.
    static Vec2 PrimaryPosition();

    /// The topmost object at a point, or null.
    static Entity* Pick(Vec2 screenPoint);
    /// The object that would take a press at a point, or null.
    static Entity* PressTarget(Vec2 screenPoint);
    /// The nearest object at or above this one that has an enabled pointer handler, or null.
    static Entity* NearestHandling(Entity* entity);
    /// Sends the rest of a finger's gesture to the handlers at or above `target`, which are not told of a press.
    static void HandOver(int fingerId, Entity& target);
};

}  // namespace engine
