#pragma once

#include <functional>

#include "platform/scene/entity.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"

namespace engine {

/// A handle to a change over time; empty by default, and harmless to use when the tween is over.
/// A tween first moves in the frame after it is made, lands exactly on its target and ends with its owner. The object
/// of a tween, for the operations that take one, is its owner or, for a component, that component's entity.
///
///     fade = Tween::Value(this, 0.0f, 1.0f, 0.3f, [this](float a) { SetAlpha(a); }).SetEase(Ease::OutQuad);
class Tween {
public:
    Tween() = default;

    /// For float, Vec2, Vec3 and Color.
    template <class T, class Apply>
    static Tween Value(Owner owner, T from, std::type_identity_t<T> to, float duration, Apply apply) {
        return Run(owner, duration, [=](float t) mutable { apply(LerpUnclamped(from, to, t)); });
    }
    /// Calls `apply` with the eased progress from 0 to 1.
    static Tween Run(Owner owner, float duration, std::function<void(float)> apply);
    static Tween Delay(Owner owner, float seconds, std::function<void()> function);

    // These start from the value that the target has when the start delay is over.
    static Tween Move(Entity& entity, Vec3 to, float duration);
    static Tween MoveX(Entity& entity, float to, float duration);
    static Tween MoveY(Entity& entity, float to, float duration);
    static Tween MoveLocal(Entity& entity, Vec3 to, float duration);
    static Tween MoveLocalX(Entity& entity, float to, float duration);
    static Tween MoveLocalY(Entity& entity, float to, float duration);
    static Tween Scale(Entity& entity, Vec3 to, float duration);
    static Tween ScaleX(Entity& entity, float to, float duration);
    static Tween ScaleY(Entity& entity, float to, float duration);
    /// To Euler angles, each the short way round.
    static Tween Rotate(Entity& entity, Vec3 to, float duration);
    static Tween RotateLocal(Entity& entity, Vec3 to, float duration);
    /// By an angle about the local z axis, which may be more than a turn.
    static Tween Spin(Entity& entity, float degrees, float duration);
    /// For any object with `Alpha()` and `SetAlpha()`.
    template <class Target>
    static Tween Alpha(Target& target, float to, float duration) {
        return Run(target, duration, [&target, to, from = std::optional<float>()](float t) mutable {
            if (!from) from = target.Alpha();
            target.SetAlpha(LerpUnclamped(*from, to, t));
        });
    }

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetOvershoot(float overshoot) const;
    Tween SetDelay(float seconds) const;
    /// There and back `rounds` times; for ever when negative.
    Tween SetPingPong(int rounds = -1) const;
    /// From the start `times` times; for ever when negative.
    Tween SetRepeat(int times = -1) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;
    Tween OnStart(std::function<void()> function) const;
    /// After each step, with the eased progress.
    Tween OnUpdate(std::function<void(float)> function) const;
    /// Not called when the tween is cancelled.
    Tween OnComplete(std::function<void()> function) const;

    bool IsRunning() const;
    void Cancel() const;
    /// Never 0 or -1 for a tween that was started, and never given out twice.
    int Id() const { return id; }
    bool operator==(const Tween&) const = default;

    static bool IsTweening(const Entity& entity);
    static void CancelAll(const Entity& entity);
    static void CancelAll();
    static int RunningCount();
    /// 1000 at first. A tween beyond this is logged as an error and does not run.
    static void SetCapacity(int slots);

private:
    friend class Application;
    explicit Tween(int id) : id(id) {}
    static void AdvanceAll();

    int id = 0;
};

}  // namespace engine
