/*
 * Gives a particle its random look, then lets two tweens and the update run its life. The scale
 * tween and the delay before the fade start together, so the time spent growing counts towards the
 * lifetime. The end of the fade destroys the object, and nothing else here does.
 */
#include "foundation/helpers/collection_extensions.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"

namespace rozized {

/// A piece of confetti in a canvas: a random sprite that grows, spins, fades and destroys itself.
class CustomParticle : public engine::Component {
public:
    static void Describe(engine::Type<CustomParticle>& type) {
        type.Field("scaleInTime", &CustomParticle::scaleInTime);
        type.Field("fadeOutDuration", &CustomParticle::fadeOutDuration);
        type.Field("img", &CustomParticle::img).Wire(engine::Wiring::Children).Required();
        type.Field("rotationIntensityRange", &CustomParticle::rotationIntensityRange);
        type.Field("sizeRange", &CustomParticle::sizeRange);
        type.Field("lifetimeRange", &CustomParticle::lifetimeRange);
        type.Field("sprites", &CustomParticle::sprites).Required();
    }

private:
    static float Draw(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }

    void OnStart() override {
        // The sign picks the direction and the draw below the strength: a range of 90 to 180 gives
        // a speed from 90 to 180 either way.
        rotationSpeed = engine::Random::Range(0, 2) == 0 ? 1 : -1;
        rotationSpeed *= Draw(rotationIntensityRange);
        img->SetSprite(CollectionExtensions::GetRandomItemFromList(sprites));
        // The object must be at zero before the tween starts, or it would not grow from nothing.
        GetEntity().SetLocalScale(engine::Vec3(0));
        // One draw serves all three axes, which keeps the sprite's proportions.
        engine::Tween::Scale(GetEntity(), engine::Vec3(Draw(sizeRange)), scaleInTime);
        // A drawn lifetime of 2 s and a fade of 0.5 s destroy the object after 2.5 s.
        engine::Tween::Alpha(*img, 0, fadeOutDuration).SetDelay(Draw(lifetimeRange)).OnComplete([this] {
            engine::Destroy(GetEntity());
        });
    }

    void OnUpdate() override {
        GetEntity().SetLocalEulerAngles(GetEntity().LocalEulerAngles() +
                                        engine::Vec3(0, 0, rotationSpeed * engine::Time::Delta()));
    }

    float scaleInTime = 0;
    float fadeOutDuration = 0;
    engine::Ref<engine::UiImage> img;
    /// Each a minimum and a maximum.
    engine::Vec2 rotationIntensityRange{0}, sizeRange{1}, lifetimeRange{1};
    std::vector<engine::Ref<engine::Sprite>> sprites;
    float rotationSpeed = 0;
};

ENGINE_REGISTER(CustomParticle);

}  // namespace rozized
