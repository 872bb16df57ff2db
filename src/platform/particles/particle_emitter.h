#pragma once

#include "platform/render/renderer.h"
#include "platform/tween/curve.h"

namespace engine {

class Sprite;

/// A number drawn anew for each particle. In content: `[low, high]`, or one number.
struct RandomRange {
    float Draw() const;
    void Read(const Node& node, Reader& reader);

    float low = 0, high = 0;
};

struct Particle {
    float Age() const { return startLifetime - remainingLifetime; }

    /// In the world, or in the emitter's space when it carries its particles.
    Vec2 position, velocity;
    float size = 1, angle = 0, spin = 0;
    Color color;
    Ref<Sprite> sprite;
    float startLifetime = 0, remainingLifetime = 0;
};

enum class EmitterShape { Box, Ellipse };

/// Throws out small sprites that move, turn and fade by themselves. Play, Stop and Clear reach the emitters below it
/// too.
class ParticleEmitter : public Renderer {
public:
    /// Each particle is seen for exactly one frame with less than this left to live.
    static constexpr float kLastMoment = 0.01f;

    static void Describe(Type<ParticleEmitter>& type);

    /// Starts from the beginning, unless it is emitting already. Does nothing on an inactive entity.
    void Play();
    /// Ends the emission; live particles run their course.
    void Stop();
    /// Removes the live particles.
    void Clear();
    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    float Duration() const { return duration; }
    Color StartColor() const { return color; }
    void SetStartColor(Color value) { color = value; }
    /// Particles a second.
    float Rate() const { return rate; }
    void SetRate(float value) { rate = value; }
    /// The size of the area in which particles appear. A negative width mirrors their direction too.
    Vec2 ShapeScale() const { return area; }
    void SetShapeScale(Vec2 value) { area = value; }
    /// Each particle keeps one of these, chosen at random.
    const std::vector<Ref<Sprite>>& Sprites() const { return sprites; }
    void SetSprites(std::vector<Ref<Sprite>> value) { sprites = std::move(value); }
    int MaxParticles() const { return maxParticles; }
    /// Oldest first.
    const std::vector<Particle>& Particles() const { return particles; }

    Rect Bounds() const override;
    bool HidesWhatIsBehind() const override { return false; }
    void Draw(Batcher& batcher) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Begin();
    void Move(float seconds);
    void Emit(int count);
    Particle MakeParticle() const;
    std::vector<ParticleEmitter*> Family() const;
    Mat4 ParticleSpace() const { return carry ? GetEntity().WorldMatrix() : Mat4(1); }

    std::vector<Ref<Sprite>> sprites;
    Color color = Color::White();
    std::vector<Color> tints;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
    bool carry = false;
    float rate = 0;
    int burst = 0;
    int maxParticles = 200;
    EmitterShape shape = EmitterShape::Box;
    Vec2 area{0};
    float direction = 90;
    float spread = 360;
    RandomRange lifetime{1, 1}, speed, size{1, 1}, angle, spin;
    float gravity = 0;
    float drag = 0;
    std::optional<Curve> sizeOverLife;
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float time = 0;
    /// The part of a particle that the rate has earned so far.
    float owed = 0;
};

}  // namespace engine
