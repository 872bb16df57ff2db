/*
 * Keeps the running tweens in one table by id and moves them along when AdvanceAll is called. Run
 * adds a Motion, the setters of the handle edit it through its id, and Advance turns elapsed time
 * into eased progress for the callbacks. Callbacks may start or cancel tweens while the table is
 * being worked through, so AdvanceAll goes by a snapshot and cancelling sets a flag besides
 * erasing the entry. The table has no lock, so its users must share one thread.
 */
#include "platform/tween/tween.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace engine {
namespace {

/// Frame times are rounded, so sixty of them may fall just short of a second.
constexpr float kTimeTolerance = 1e-5f;

// The owner decides how long the motion lives; the entity is what IsTweening and CancelAll compare
// with.
struct Motion {
    ObjectId owner;
    ObjectId entity;
    int bornInFrame = Time::Frame();
    float duration = 0;
    /// Negative during the start delay.
    float elapsed = 0;
    /// How often the way is gone, in either direction; negative for ever.
    int passes = 1;
    bool pingPong = false;
    bool realTime = false;
    bool cancelled = false;
    Ease ease = Ease::Linear;
    float overshoot = 1;
    std::optional<Curve> curve;
    std::function<void(float)> apply, onUpdate;
    std::function<void()> onStart, onComplete;

    // Asked again before each callback after the start, because the one before may have cancelled
    // the tween or destroyed its owner.
    bool IsLive() const { return !cancelled && owner.IsAlive(); }
};

// Shared pointers keep a motion in AdvanceAll's snapshot valid after its entry is erased. Ids
// count up from 1, so a default handle with id 0 matches no entry, and the map's order is that of
// creation.
struct Tweens {
    std::map<int, std::shared_ptr<Motion>> running;
    int lastId = 0;
    int capacity = 1000;
};

Tweens& State() {
    [[clang::no_destroy]] static Tweens tweens;
    return tweens;
}

template <class Test>
void CancelWhere(Test test) {
    // The |= both sets the flag, which a snapshot can still see, and gives the answer for erasing.
    std::erase_if(State().running, [&](const auto& entry) { return entry.second->cancelled |= test(*entry.second); });
}

template <class Change>
void Edit(int id, Change change) {
    // An id that is no longer in the table is passed over, which lets the setters be called on a
    // finished tween.
    if (const auto entry = State().running.find(id); entry != State().running.end()) change(*entry->second);
}

/// True when the motion has arrived.
bool Advance(Motion& motion) {
    motion.elapsed += motion.realTime ? Time::UnscaledDelta() : Time::Delta();
    if (motion.elapsed < 0) return false;
    // Emptied before the call, so it runs once. It also comes before the first apply, so a
    // position set here is the one that Move starts from.
    if (motion.onStart) std::exchange(motion.onStart, nullptr)();

    // A duration of 0 would divide by zero; with passes not negative, such a tween arrives in its
    // first step after the delay.
    const float passes = motion.duration > 0 ? motion.elapsed / motion.duration : 0;
    const bool arrived =
        motion.passes >= 0 && motion.elapsed + kTimeTolerance >= static_cast<float>(motion.passes) * motion.duration;
    // With a duration of 2 and 3 passes, 5 seconds make 2.5 passes and t = 0.5. At 6 seconds the
    // fraction would be 0, so arrival sets 1 instead.
    float t = arrived ? 1 : passes - std::floor(passes);
    // Odd passes run backwards: with a duration of 1, 1.25 seconds give 0.25 and then 0.75.
    // Arrival turns 1 into 0, which puts the target back at its start.
    if (motion.pingPong && (arrived || static_cast<int>(passes) % 2 == 1)) t = 1 - t;
    const float eased = motion.curve ? motion.curve->Evaluate(t) : Evaluate(motion.ease, t, motion.overshoot);
    if (motion.apply && motion.IsLive()) motion.apply(eased);
    if (motion.onUpdate && motion.IsLive()) motion.onUpdate(eased);
    return arrived;
}

using Getter = Vec3 (Entity::*)() const;
using Setter = void (Entity::*)(Vec3);

// The start value is read in the first apply and kept in the lambda. The entity is held by
// reference, which relies on Advance not calling apply once the owner is gone.
Tween Change(Entity& entity, Getter get, Setter set, Vec3 to, float duration) {
    return Tween::Run(entity, duration, [=, &entity, from = std::optional<Vec3>()](float t) mutable {
        if (!from) from = (entity.*get)();
        (entity.*set)(LerpUnclamped(*from, to, t));
    });
}

Tween ChangeAxis(Entity& entity, Getter get, Setter set, int axis, float to, float duration) {
    return Tween::Run(entity, duration, [=, &entity, from = std::optional<float>()](float t) mutable {
        // The whole vector is read again in each step, so that changes to the other axes, such as
        // MoveY running beside MoveX, are kept.
        Vec3 value = (entity.*get)();
        if (!from) from = value[axis];
        value[axis] = LerpUnclamped(*from, to, t);
        (entity.*set)(value);
    });
}

Tween Turn(Entity& entity, Getter get, Setter set, Vec3 to, float duration) {
    return Tween::Run(entity, duration, [=, &entity, from = std::optional<Vec3>()](float t) mutable {
        if (!from) {
            from = (entity.*get)();
            // Moves the start to within half a turn of the target: from 350 to 10 the difference
            // is 20, so the turn runs from -10 to 10.
            for (int axis = 0; axis < 3; ++axis) (*from)[axis] = to[axis] - DeltaAngle((*from)[axis], to[axis]);
        }
        (entity.*set)(LerpUnclamped(*from, to, t));
    });
}

}  // namespace

Tween Tween::Run(Owner owner, float duration, std::function<void(float)> apply) {
    Tweens& state = State();
    // The table may still hold tweens whose owners are gone. Only when it looks full does
    // RunningCount sweep them out and count again.
    if (std::ssize(state.running) >= state.capacity && RunningCount() >= state.capacity) {
        LogError("All tween slots are in use", owner.id.Find());
        // The empty handle lets the caller's chained setters run without effect; an OnComplete set
        // on it is not called.
        return {};
    }
    const auto motion = std::make_shared<Motion>();
    const auto* component = dynamic_cast<const Component*>(owner.id.Find());
    motion->owner = owner.id;
    // A component's tween is filed under its entity, so that CancelAll for the entity reaches it.
    motion->entity = component ? component->GetEntity().GetObjectId() : owner.id;
    motion->duration = duration;
    motion->apply = std::move(apply);
    state.running[++state.lastId] = motion;
    return Tween(state.lastId);
}

Tween Tween::Delay(Owner owner, float seconds, std::function<void()> function) {
    // Without an apply function the motion merely lets time pass until it arrives.
    return Run(owner, seconds, nullptr).OnComplete(std::move(function));
}

Tween Tween::Move(Entity& entity, Vec3 to, float duration) {
    return Change(entity, &Entity::Position, &Entity::SetPosition, to, duration);
}
Tween Tween::MoveX(Entity& entity, float to, float duration) {
    return ChangeAxis(entity, &Entity::Position, &Entity::SetPosition, 0, to, duration);
}
Tween Tween::MoveY(Entity& entity, float to, float duration) {
    return ChangeAxis(entity, &Entity::Position, &Entity::SetPosition, 1, to, duration);
}
Tween Tween::MoveLocal(Entity& entity, Vec3 to, float duration) {
    return Change(entity, &Entity::LocalPosition, &Entity::SetLocalPosition, to, duration);
}
Tween Tween::MoveLocalX(Entity& entity, float to, float duration) {
    return ChangeAxis(entity, &Entity::LocalPosition, &Entity::SetLocalPosition, 0, to, duration);
}
Tween Tween::MoveLocalY(Entity& entity, float to, float duration) {
    return ChangeAxis(entity, &Entity::LocalPosition, &Entity::SetLocalPosition, 1, to, duration);
}
Tween Tween::Scale(Entity& entity, Vec3 to, float duration) {
    return Change(entity, &Entity::LocalScale, &Entity::SetLocalScale, to, duration);
}
Tween Tween::ScaleX(Entity& entity, float to, float duration) {
    return ChangeAxis(entity, &Entity::LocalScale, &Entity::SetLocalScale, 0, to, duration);
}
Tween Tween::ScaleY(Entity& entity, float to, float duration) {
    return ChangeAxis(entity, &Entity::LocalScale, &Entity::SetLocalScale, 1, to, duration);
}
Tween Tween::Rotate(Entity& entity, Vec3 to, float duration) {
    return Turn(entity, &Entity::EulerAngles, &Entity::SetEulerAngles, to, duration);
}
Tween Tween::RotateLocal(Entity& entity, Vec3 to, float duration) {
    return Turn(entity, &Entity::LocalEulerAngles, &Entity::SetLocalEulerAngles, to, duration);
}

Tween Tween::Spin(Entity& entity, float degrees, float duration) {
    // Each step turns from the stored start by the angle so far, so rounding does not add up, and
    // 720 degrees really make two turns.
    return Run(entity, duration, [=, &entity, from = std::optional<Quat>()](float t) mutable {
        if (!from) from = entity.LocalRotation();
        entity.SetLocalRotation(*from * FromEuler({0, 0, degrees * t}));
    });
}

Tween Tween::SetEase(Ease ease) const {
    Edit(id, [&](Motion& motion) { motion.ease = ease; });
    return *this;
}
Tween Tween::SetEase(Curve curve) const {
    // An empty curve is ignored and leaves the ease in force. Once set, a curve takes precedence,
    // even over an ease set later.
    if (!curve.Keys().empty()) Edit(id, [&](Motion& motion) { motion.curve = std::move(curve); });
    return *this;
}
Tween Tween::SetOvershoot(float overshoot) const {
    Edit(id, [&](Motion& motion) { motion.overshoot = overshoot; });
    return *this;
}
Tween Tween::SetDelay(float seconds) const {
    // Replaces the time gone so far, so on a tween already under way it also sends the progress
    // back to the start.
    Edit(id, [&](Motion& motion) { motion.elapsed = -seconds; });
    return *this;
}
Tween Tween::SetPingPong(int rounds) const {
    Edit(id, [&](Motion& motion) { motion.pingPong = true; });
    // A round is two passes, so 3 rounds make 6; -1 becomes -2, which is still negative and so
    // endless.
    return SetRepeat(2 * rounds);
}
Tween Tween::SetRepeat(int times) const {
    Edit(id, [&](Motion& motion) { motion.passes = times; });
    return *this;
}
Tween Tween::SetRealTime(bool realTime) const {
    Edit(id, [&](Motion& motion) { motion.realTime = realTime; });
    return *this;
}
Tween Tween::OnStart(std::function<void()> function) const {
    Edit(id, [&](Motion& motion) { motion.onStart = std::move(function); });
    return *this;
}
Tween Tween::OnUpdate(std::function<void(float)> function) const {
    Edit(id, [&](Motion& motion) { motion.onUpdate = std::move(function); });
    return *this;
}
Tween Tween::OnComplete(std::function<void()> function) const {
    Edit(id, [&](Motion& motion) { motion.onComplete = std::move(function); });
    return *this;
}

bool Tween::IsRunning() const {
    const auto entry = State().running.find(id);
    // An entry can outlast its owner until the next sweep or step, so being in the table is not
    // enough.
    return entry != State().running.end() && entry->second->IsLive();
}

void Tween::Cancel() const {
    // The flag must come before the erase, after which Edit would no longer find the motion. It
    // stops a step already under way from calling further callbacks.
    Edit(id, [](Motion& motion) { motion.cancelled = true; });
    State().running.erase(id);
}

bool Tween::IsTweening(const Entity& entity) {
    return std::ranges::any_of(State().running, [&](const auto& entry) {
        return entry.second->entity == entity.GetObjectId() && entry.second->IsLive();
    });
}

void Tween::CancelAll(const Entity& entity) {
    CancelWhere([&](const Motion& motion) { return motion.entity == entity.GetObjectId(); });
}

void Tween::CancelAll() {
    CancelWhere([](const Motion&) { return true; });
}

int Tween::RunningCount() {
    CancelWhere([](const Motion& motion) { return !motion.IsLive(); });
    return static_cast<int>(State().running.size());
}

void Tween::SetCapacity(int slots) { State().capacity = slots; }

// Tweens started by a callback are not in the snapshot and wait for a later call. Those cancelled
// by one are still in it, and are skipped by the IsLive test.
void Tween::AdvanceAll() {
    const std::vector<std::pair<int, std::shared_ptr<Motion>>> snapshot(State().running.begin(), State().running.end());
    for (const auto& [id, motion] : snapshot) {
        if (motion->bornInFrame == Time::Frame()) continue;
        // A tween that throws is over, or it would log the same error in every frame.
        bool goesOn = false;
        bool arrived = false;
        if (motion->IsLive()) Guard(motion->owner.Find(), [&] { goesOn = !(arrived = Advance(*motion)); });
        // Erased before onComplete runs, so that callback finds the tween no longer running and
        // its slot free for a new one.
        if (!goesOn) State().running.erase(id);
        if (arrived && motion->IsLive() && motion->onComplete) Guard(motion->owner.Find(), motion->onComplete);
    }
}

}  // namespace engine
