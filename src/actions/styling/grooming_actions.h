#pragma once

#include "actions/styling/styling_action_bases.h"

namespace engine {
class Sprite;
}

namespace rozized {

class ParticleSpriteRandomizer;

/// Particles on an avatar that last for a while after whatever caused them has gone.
class LingeringEffectAction : public PassiveAction {
public:
    static void Describe(engine::Type<LingeringEffectAction>& type);

protected:
    /// Counts from now, whatever was left of an earlier run.
    void PlayFor(float duration);
    void StopAfter(float duration);
    virtual void StopEffect();

private:
    engine::Ref<engine::ParticleEmitter> particles;
    engine::Tween stopTween;
};

class ActionPerfumeReceive : public LingeringEffectAction {
public:
    static void Describe(engine::Type<ActionPerfumeReceive>& type);

    /// The same bottle only makes its scent last longer; another bottle's scent replaces it at once.
    void StartPerfumeEffect(const std::vector<engine::Ref<engine::Sprite>>& sprites, float duration,
                            const std::string& bottleId);
    void StopPerfumeEffect();

private:
    void StopEffect() override { StopPerfumeEffect(); }

    engine::Ref<ParticleSpriteRandomizer> particleSpriteRandomizer;
    std::string activeParticleID;
};

class ActionShampooReceive : public LingeringEffectAction {
public:
    void StartShampooEffect(float duration) { PlayFor(duration); }
};

class ActionPerfumeProvide : public StylingToolAction {
public:
    static void Describe(engine::Type<ActionPerfumeProvide>& type);

    bool CanInteractWith(ItemBase& item) override { return IsCarriedOver<ActionPerfumeReceive>(item); }
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

private:
    void Scent(ItemBase& avatar);

    float perfumeDuration = 5;
    std::vector<engine::Ref<engine::Sprite>> particleSprites;
    std::vector<engine::Ref<ItemBase>> touching;
};

class ActionShampooProvide : public StylingToolAction {
public:
    static void Describe(engine::Type<ActionShampooProvide>& type);

    bool CanInteractWith(ItemBase& item) override { return IsCarriedOver<ActionShampooReceive>(item); }
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

private:
    void Lather(ItemBase& avatar);

    float effectDuration = 5;
    std::vector<engine::Ref<ItemBase>> touching;
};

/// A brush that lathers an avatar's face with the blob of foam that it carries.
class ActionShavingBrush : public PassiveAction {
public:
    static void Describe(engine::Type<ActionShavingBrush>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// What the foam becomes on the avatar.
    ItemBaseSO& FoamItem() const { return *foamItem; }
    /// The blob on the brush, or null.
    ItemBase* GetFoamItem() const;

private:
    engine::Ref<ItemBaseSO> foamItem;
    engine::Template<ItemBase> shavingFoam;
    engine::Ref<ItemsContainer> itemContainer;
};

/// The lather is not saved.
class ActionShavingBrushReceive : public OutfitReceiverAction {
public:
    bool CanInteractWith(ItemBase& item) override { return IsOffered<ActionShavingBrush>(item); }
    void StartAction(ItemBase& item) override;
};

}  // namespace rozized
