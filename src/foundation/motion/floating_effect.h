#pragma once

#include "platform/engine.h"

namespace rozized {

/// What the two ways of floating share: a home position and limits.
class FloatingBase : public engine::Component {
public:
    static void Describe(engine::Type<FloatingBase>& type);

protected:
    void OnCreate() override { initial = GetEntity().LocalPosition(); }
    /// The local position at this offset from home, within the limits.
    engine::Vec3 PlaceAt(engine::Vec2 offset) const;

    float amplitude = 1;
    float frequency = 1;
    bool useXClamp = false;
    bool useYClamp = false;
    /// Each a minimum and a maximum.
    engine::Vec2 xClamp{0}, yClamp{0};
    engine::Vec2 initial{0};
};

/// Glides from one random spot near home to the next.
class FloatingEffect : public FloatingBase {
public:
    static void Describe(engine::Type<FloatingEffect>& type);

private:
    void OnEnable() override { MoveOn(); }
    void OnDisable() override { movement.Cancel(); }
    void MoveOn();

    /// The reach to the left and down, as a share of the amplitude.
    float amplitudeRange = 1;
    engine::Tween movement;
};

/// Drifts on smooth noise, up and to the right of home.
class FloatingEffectPerlin : public FloatingBase {
public:
    void SetActiveEffect(bool value) { SetUpdating(value); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void AdjustPosition();

    float noiseTime = 0;
};

}  // namespace rozized
