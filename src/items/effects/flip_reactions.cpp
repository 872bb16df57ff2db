/*
 * Watches the sign of an item's horizontal scale and lets parts of the item follow it. OnItemFlip
 * compares the sign with its last known state at each update and raises OnFlip on a change;
 * ChangeRotationOnFlip listens to that event. MatchParticlesDirection does not use the event and
 * reads the scale itself at each update.
 */
#include "items/model/item_base.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

/// Tells when its item, or what the item rests in, is mirrored.
class OnItemFlip : public Component {
public:
    static void Describe(Type<OnItemFlip>& type) {
        type.Field("selfItem", &OnItemFlip::selfItem).Wire(Wiring::Parents).Required();
        type.Field("checkParentScale", &OnItemFlip::checkParentScale);
        type.Field("isFlipped", &OnItemFlip::isFlipped);
    }

    bool IsFlipped() const {
        // The parent can be null for an item that rests in nothing, which counts as not mirrored.
        const Entity* watched = checkParentScale ? selfItem->GetEntity().Parent() : &selfItem->GetEntity();
        return watched && watched->LocalScale().x < 0;
    }

    Event<bool> OnFlip;

private:
    void OnUpdate() override {
        // The first comparison is with the value set in the field, so an item that starts out
        // mirrored while the field is false raises the event at its first update.
        if (IsFlipped() == isFlipped) return;
        isFlipped = !isFlipped;
        OnFlip.Raise(isFlipped);
    }

    Ref<ItemBase> selfItem;
    bool checkParentScale = false;
    bool isFlipped = false;
};

/// Gives a part of an item one rotation for each side.
class ChangeRotationOnFlip : public Component {
public:
    static void Describe(Type<ChangeRotationOnFlip>& type) {
        type.Field("onItemBaseFlip", &ChangeRotationOnFlip::onItemBaseFlip).Wire(Wiring::Nearby).Required();
        type.Field("itemToRotate", &ChangeRotationOnFlip::itemToRotate).Required();
        type.Field("flippedRotation", &ChangeRotationOnFlip::flippedRotation);
        type.Field("originalRotation", &ChangeRotationOnFlip::originalRotation);
    }

private:
    void OnCreate() override {
        // The rotation is first written at the first flip; until then the part keeps the one it
        // has.
        onItemBaseFlip->OnFlip.Add(this, [this](bool flipped) {
            itemToRotate->SetLocalEulerAngles(flipped ? flippedRotation : originalRotation);
        });
    }

    Ref<OnItemFlip> onItemBaseFlip;
    Ref<Entity> itemToRotate;
    Vec3 flippedRotation{0}, originalRotation{0};
};

/// Keeps particles flying the way their item faces.
class MatchParticlesDirection : public Component {
public:
    static void Describe(Type<MatchParticlesDirection>& type) {
        type.Field("selfItem", &MatchParticlesDirection::selfItem).Wire(Wiring::Parents).Required();
        type.Field("invertDirection", &MatchParticlesDirection::invertDirection);
        type.Field("particleSystem", &MatchParticlesDirection::particleSystem).Wire(Wiring::Self).Required();
    }

private:
    void OnUpdate() override {
        // The comparison works as an exclusive or: a scale of -1 with invertDirection set gives
        // right, and without it left.
        const bool right = (selfItem->GetEntity().LocalScale().x > 0) != invertDirection;
        const Vec2 shape = particleSystem->ShapeScale();
        // Only the sign is replaced and the size is kept, so repeating this at each update changes
        // nothing further.
        particleSystem->SetShapeScale({std::copysign(shape.x, right ? 1.0f : -1.0f), shape.y});
    }

    Ref<ItemBase> selfItem;
    bool invertDirection = false;
    Ref<ParticleEmitter> particleSystem;
};

ENGINE_REGISTER(OnItemFlip);
ENGINE_REGISTER(ChangeRotationOnFlip);
ENGINE_REGISTER(MatchParticlesDirection);

}  // namespace rozized
