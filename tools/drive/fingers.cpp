/*
 * Plays touches into the game, frame by frame, either from a script or at random. Tap, Drag and
 * Flick are made of Down, Move and Up, which send their input and then run a frame so that the
 * game sees it. A finger's position is kept from Down to Up, so Down must come first. Monkey
 * presses random points with five fingers of its own, its dice fixed by the seed. Both sides share
 * one frame length.
 */
#include "fingers.h"

#include <random>

#include "platform/input/input.h"

namespace rozized::drive {
namespace {

using engine::Input;
using engine::Vec2;

/// In world units a frame.
constexpr float kScrollStep = 2;
/// Long enough for an item to be picked up where it was touched, before the finger moves off.
constexpr float kGripSeconds = 0.35f;

float frameSeconds = 1.0f / 60;

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice(seed) {}

    void PlayFrame() {
        for (int id = 0; id < std::ssize(fingers); ++id) {
            Finger& finger = fingers[id];
            if (finger.framesLeft == 0) {
                if (OneIn(40)) Press(id, finger);
                continue;
            }
            // An equal share of what is left each frame: 10 pixels in 5 frames go 2, then 8/4, and
            // the last frame lands on the goal.
            finger.position += (finger.goal - finger.position) / static_cast<float>(finger.framesLeft);
            Input::Move(id, finger.position);
            if (--finger.framesLeft == 0) Input::Release(id);
        }
        if (OneIn(1200)) {
            engine::Application::SetPaused(true);
            engine::Application::SetPaused(false);
        }
        WaitOneFrame();
    }

private:
    struct Finger {
        Vec2 position{}, goal{};
        int framesLeft = 0;
    };

    int Below(int limit) { return static_cast<int>(dice() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    Vec2 AnyPoint() {
        const engine::Vec2i screen = engine::Application::ScreenSize();
        return {Below(screen.x), Below(screen.y)};
    }

    /// Of a few random points, the one on the rarest target: small things get their share beside the background.
    Vec2 InterestingPoint() {
        std::vector<std::pair<const engine::Entity*, Vec2>> samples;
        for (int i = 0; i < 24; ++i) {
            const Vec2 point = AnyPoint();
            if (const engine::Entity* target = Input::PressTarget(point)) samples.emplace_back(target, point);
        }
        if (samples.empty() || OneIn(8)) return AnyPoint();
        const auto timesHit = [&](const auto& sample) {
            return std::ranges::count_if(samples, [&](const auto& other) { return other.first == sample.first; });
        };
        // With 20 samples on the background and 1 on a button, the button wins.
        return std::ranges::min_element(samples, {}, timesHit)->second;
    }

    void Press(int id, Finger& finger) {
        const bool tap = OneIn(3);
        finger.position = InterestingPoint();
        finger.goal = tap ? finger.position : InterestingPoint();
        // A tap lasts 2 to 7 frames and a drag 5 to 74; never 0, which marks an idle finger.
        finger.framesLeft = tap ? 2 + Below(6) : 5 + Below(70);
        Input::Press(id, finger.position);
    }

    std::mt19937_64 dice;
    std::array<Finger, 5> fingers;
};

}  // namespace

void WaitOneFrame() { engine::Application::RunFrame(frameSeconds); }

void SetFrameSeconds(float seconds) {
    // Written this way round, the test refuses NaN too.
    if (!(seconds > 0)) throw ScriptError("a frame lasts some time");
    frameSeconds = seconds;
}

// Rounded to whole frames: 0.05 seconds at 60 frames a second is 3, and a much shorter time can be
// none.
int FramesIn(float seconds) { return engine::RoundToInt(seconds / frameSeconds); }

void Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) WaitOneFrame();
}

Vec2& Fingers::PositionOf(int finger) {
    if (!positions.contains(finger)) throw ScriptError(fmt::format("finger {} is not down", finger));
    return positions[finger];
}

void Fingers::Down(int finger, const Target& target) {
    if (!positions.emplace(finger, target.ScreenPoint()).second) {
        throw ScriptError(fmt::format("finger {} is down already", finger));
    }
    Input::Press(finger, positions[finger]);
    WaitOneFrame();
}

void Fingers::Move(int finger, const Target& target, float seconds, bool scroll) {
    Vec2& position = PositionOf(finger);
    const Vec2 start = position;
    const engine::Rect screen{{}, engine::Application::ScreenSize()};
    const int frames = std::max(1, FramesIn(seconds));
    // A far target takes longer than asked, while the camera catches up.
    for (int frame = 1; frame <= frames || (position != target.ScreenPoint() && frame < 3 * frames + 60); ++frame) {
        // The target was an object and is gone, so there is nothing left to follow; a target
        // without an object goes on.
        if (!target.entity.IsEmpty() && !target.entity) break;
        if (scroll && frame > 1) ScrollTowards(target, kScrollStep);
        // The finger stays on the screen while the target may still lie beyond it.
        const Vec2 goal = glm::clamp(target.ScreenPoint(), screen.min, screen.max);
        position = engine::Lerp(start, goal, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Move(finger, position);
        WaitOneFrame();
        // Without scrolling the move ends on time; with it, it goes on until the finger is within
        // a pixel of the unclamped target or the frame limit is reached.
        if (frame >= frames && (!scroll || glm::distance(position, target.ScreenPoint()) < 1)) break;
    }
}

void Fingers::Up(int finger) {
    PositionOf(finger);
    positions.erase(finger);
    Input::Release(finger);
    WaitOneFrame();
}

void Fingers::Tap(const Target& target) {
    Down(0, target);
    Wait(0.05f);
    Up(0);
}

void Fingers::Drag(const Target& from, const Target& to, float seconds) {
    // Read before the touch, since frames run from there on and the object may go.
    const bool carries = from.entity;
    Down(0, from);
    Wait(carries ? kGripSeconds : 0.05f);
    Move(0, to, seconds, carries);
    if (to.entity.IsEmpty() || to.entity) Move(0, to, 0.3f, carries);
    Up(0);
}

void Fingers::Flick(const Target& from, const Target& to) {
    // A fixed point, as a fraction of the screen, so that the finger does not follow the target
    // should it move.
    const Target end{.viewport = to.ScreenPoint() / Vec2(engine::Application::ScreenSize())};
    Down(0, from);
    Move(0, end, 0.12f);
    Up(0);
}

float PlayLikeAMonkey(float seconds, std::uint64_t seed, const std::function<bool()>& shouldStop) {
    Monkey monkey(seed);
    int frames = 0;
    for (; frames < FramesIn(seconds) && !shouldStop(); ++frames) monkey.PlayFrame();
    // Lifts the fingers still down and lets the game see it; that extra frame is the one added to
    // the time returned.
    Input::ReleaseAll();
    WaitOneFrame();
    return static_cast<float>(frames + 1) * frameSeconds;
}

}  // namespace rozized::drive
