#pragma once

#include "platform/engine.h"

namespace rozized::drive {

/// A line of the script that cannot be carried out, or an expectation that does not hold.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place that a finger can go to. It is asked anew in each frame, since the camera and the objects move.
struct Target {
    engine::Vec2 ScreenPoint() const;
    engine::Vec2 WorldPoint() const;
    /// True for a place that stays on the screen when the camera scrolls.
    bool IsOnScreen() const;

    engine::Ref<engine::Entity> entity;
    /// In the world: from the entity's pivot, or from the origin when there is none.
    engine::Vec2 offset{};
    /// From (0, 0) at the lower left to (1, 1).
    std::optional<engine::Vec2> viewport;
};

/// Turns the words of a script into objects and places.
class Targets {
public:
    /// Names, or their ends after a "_", joined by "/"; each may lie anywhere below the one before.
    std::vector<engine::Entity*> FindAll(const std::string& path, engine::Inactive inactive) const;
    /// Also an alias, and `path#2` for the second match. Active objects come first; null when there is none.
    engine::Entity* Find(const std::string& word) const;
    engine::Entity& Get(const std::string& word) const;
    void Alias(const std::string& alias, engine::Entity& entity) { aliases[alias] = &entity; }

    /// `X,Y`, `@X,Y` in the viewport, `object@X,Y` from its pivot, or an object for the middle of its picture.
    Target Place(const std::string& word) const;
    /// As Place, scrolled into view; for a bare object, a point at which a press really reaches it.
    Target PlaceToPress(const std::string& word) const;

private:
    std::map<std::string, engine::Ref<engine::Entity>> aliases;
};

float Number(const std::string& word);
/// Moves the camera by at most `maxStep`, until the target is clear of the edges at which dragging scrolls.
void ScrollTowards(const Target& target, float maxStep = 1000);

}  // namespace rozized::drive
