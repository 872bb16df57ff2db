/*
 * Spawns particles by rate and burst, moves them frame by frame and draws them as sprites. Begin
 * arms the emission and turns updates on; OnUpdate moves the live particles, adds new ones and,
 * once nothing is left, turns updates off or destroys the entity. Particles live in the world or,
 * with `carry`, in the emitter's own space, and MakeParticle, Bounds and Draw must agree on which.
 */
#include "platform/particles/particle_emitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/batcher.h"
#include "platform/render/sprite.h"

namespace engine {

ENGINE_REGISTER(ParticleEmitter);

float RandomRange::Draw() const { return low == high ? low : Random::Range(low, high); }

void RandomRange::Read(const Node& node, Reader& reader) {
    std::vector<float> ends;
    ReadValue(ends, node, reader);
    // A failed read leaves the range as it was. With one number, front and back are the same
    // element, so both ends are equal and Draw returns it without a random draw.
    if (ends.empty() || ends.size() > 2) return reader.Fail(node, "expected a number or [low, high]");
    *this = {ends.front(), ends.back()};
}

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Base<Renderer>();
    type.Field("sprites", &ParticleEmitter::sprites);
    type.Field("color", &ParticleEmitter::color);
    type.Field("tints", &ParticleEmitter::tints);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("loop", &ParticleEmitter::loop);
    type.Field("playOnEnable", &ParticleEmitter::playOnEnable);
    type.Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone);
    type.Field("carry", &ParticleEmitter::carry);
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("maxParticles", &ParticleEmitter::maxParticles);
    type.Field("shape", &ParticleEmitter::shape);
    type.Field("area", &ParticleEmitter::area);
    type.Field("direction", &ParticleEmitter::direction);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("lifetime", &ParticleEmitter::lifetime);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("size", &ParticleEmitter::size);
    type.Field("angle", &ParticleEmitter::angle);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("sizeOverLife", &ParticleEmitter::sizeOverLife);
    type.Field("alphaOverLife", &ParticleEmitter::alphaOverLife);
    type.Method("Play", &ParticleEmitter::Play);
    type.Method("Stop", &ParticleEmitter::Stop);
    type.Method("IsEmitting", &ParticleEmitter::IsEmitting);
}

std::vector<ParticleEmitter*> ParticleEmitter::Family() const {
    return GetEntity().GetComponentsInChildren<ParticleEmitter>();
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Family()) emitter->Begin();
}

void ParticleEmitter::Stop() {
    // Updates stay on, so that OnUpdate can see the live particles to their end.
    for (ParticleEmitter* emitter : Family()) emitter->emitting = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : Family()) emitter->particles.clear();
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
    // OnDisable left no particles behind, so an emitter that did not begin has nothing to update
    // until Play.
    SetUpdating(emitting);
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // Must be cleared, or Begin would return early when the emitter is enabled again.
    emitting = false;
    particles.clear();
}

void ParticleEmitter::Begin() {
    if (emitting || !GetEntity().IsActive() || !IsEnabled()) return;
    emitting = true;
    // Not at once: whoever has just made the emitter may still place and colour it.
    burstDue = true;
    // Particles of an earlier run stay alive; only the clock and the owed part start over.
    time = 0;
    owed = 0;
    SetUpdating(true);
}

void ParticleEmitter::OnUpdate() {
    const float seconds = Time::Delta();
    // Before Emit, so that new particles are not moved in the frame that makes them.
    Move(seconds);
    if (emitting) {
        // Whole particles are taken out below and the fraction is kept: at a rate of 20 and frames
        // of 0.02 seconds, owed goes 0.4, 0.8, 1.2, which emits one and leaves 0.2. Without
        // `loop`, the part of a frame past the duration earns nothing.
        owed += rate * (loop ? seconds : std::min(seconds, duration - time));
        const float due = std::floor(owed);
        owed -= due;
        // The exchange clears the flag as it reads it, so a burst comes out once each time it is
        // due.
        Emit(static_cast<int>(due) + (std::exchange(burstDue, false) ? burst : 0));
        time += seconds;
        if (time >= duration) {
            // Keeps the overshoot: with a duration of 1, a time of 1.02 goes on from 0.02. A
            // looping emitter owes its burst again at the next update; any other stops here.
            time -= duration;
            emitting = burstDue = loop;
        }
    }
    if (IsPlaying()) return;
    // With destroyWhenDone, a finished emitter keeps updating while others of its family play,
    // since this check is what destroys the entity.
    if (!destroyWhenDone) {
        SetUpdating(false);
    } else if (std::ranges::none_of(Family(), &ParticleEmitter::IsPlaying)) {
        Destroy(GetEntity());
    }
}

void ParticleEmitter::Move(float seconds) {
    // Erased before the step, not after it: a particle that falls below the limit in this call
    // stays for this frame and goes at the next call.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime < kLastMoment; });
    // Exponential, so that the drag does not depend on the frame rate: two steps of 0.1 seconds
    // keep as much speed as one of 0.2.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.remainingLifetime = std::max(0.0f, particle.remainingLifetime - seconds);
    }
}

void ParticleEmitter::Emit(int count) {
    // At the limit the rest of the count is dropped, not owed to a later frame.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) particles.push_back(MakeParticle());
}

Particle ParticleEmitter::MakeParticle() const {
    Particle particle;
    const Vec2 spot = shape == EmitterShape::Ellipse ? Random::InsideUnitCircle()
                                                     : Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    // The spot runs from -1 to 1 on each axis, hence the half: an area of 4 by 2 reaches from -2
    // to 2 and from -1 to 1.
    particle.position = spot * area * 0.5f;
    // The spread is centred on the direction: 90 with a spread of 60 gives 60 to 120 degrees.
    const float heading = glm::radians(direction + Random::Range(-0.5f, 0.5f) * spread);
    particle.velocity = Vec2(std::cos(heading) * Sign(area.x), std::sin(heading)) * speed.Draw();
    if (!carry) {
        // The entity's scale is left out, so that a popping or mirrored parent does not distort the spray.
        const Quat rotation = GetEntity().Rotation();
        // Placed in the world once, at birth, so the emitter's later moves leave the particle
        // behind.
        particle.position = Position() + rotation * Vec3(particle.position, 0);
        particle.velocity = rotation * Vec3(particle.velocity, 0);
    }
    particle.size = size.Draw();
    particle.angle = angle.Draw();
    particle.spin = spin.Draw();
    particle.color = tints.empty() ? color : color * tints[Random::Index(tints.size())];
    if (!sprites.empty()) particle.sprite = sprites[Random::Index(sprites.size())];
    particle.startLifetime = particle.remainingLifetime = lifetime.Draw();
    return particle;
}

Rect ParticleEmitter::Bounds() const {
    if (particles.empty()) return {Position(), Position()};
    // Starts at a particle, since an empty box at the origin would stretch the bounds to there.
    Rect bounds{particles[0].position, particles[0].position};
    for (const Particle& particle : particles) {
        // The whole diagonal goes to each side, so that at the particle's own size a sprite turned
        // about any point within it still fits.
        const float reach = particle.sprite ? glm::length(particle.sprite->Bounds().Size()) * particle.size : 0;
        bounds = bounds.Including(Rect::Around(particle.position, Vec2(2 * reach)));
    }
    return bounds.Transformed(ParticleSpace());
}

void ParticleEmitter::Draw(Batcher& batcher) const {
    const Mat4 space = ParticleSpace();
    for (const Particle& particle : particles) {
        if (!particle.sprite) continue;
        // From 0 at birth to 1 at the end: a lifetime of 2 with 0.5 remaining has an age of 1.5
        // and gives 0.75.
        const float life = InverseLerp(0, particle.startLifetime, particle.Age());
        const float scale = particle.size * (sizeOverLife ? sizeOverLife->Evaluate(life) : 1);
        Mat4 matrix = glm::translate(space, Vec3(particle.position, 0));
        // The sprite meets these in reverse: scaled first, then turned about its own origin, then
        // moved to its position. Another order would swing or scale the position too.
        matrix = glm::scale(glm::rotate(matrix, glm::radians(particle.angle), Vec3(0, 0, 1)), Vec3(scale));
        batcher.AddSprite(*particle.sprite, matrix,
                          particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life)), GetMaterial());
    }
}

}  // namespace engine
