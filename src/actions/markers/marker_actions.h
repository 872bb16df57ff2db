#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "items/model/action_base.h"

namespace engine {
class SpriteRenderer;
}

// Actions that only say what their item is; placements and machines ask for them.
namespace rozized {

class OverlapInteraction;

/// The item must not be gift-wrapped.
class ActionBlockPacking : public PassiveAction {};

class ActionCreditCardProvider : public PassiveAction {
public:
    static void Describe(engine::Type<ActionCreditCardProvider>& type);

    engine::SpriteRenderer& CardVisual() const { return *cardVisual; }

private:
    engine::Ref<engine::SpriteRenderer> cardVisual;
};

enum class ItemDestroyableType { None, Food, Dinnerware, Cutlery };

/// What kind of leftover the item is.
class ActionDraggableDestroyable : public PassiveAction {
public:
    static void Describe(engine::Type<ActionDraggableDestroyable>& type);

    ItemDestroyableType DestroyableType() const { return destroyableType; }

private:
    ItemDestroyableType destroyableType = ItemDestroyableType::None;
};

class ActionMoneyProvider : public PassiveAction {
public:
    static void Describe(engine::Type<ActionMoneyProvider>& type);

    int MoneyAmount() const { return moneyAmount; }

private:
    int moneyAmount = 0;
};

class ActionMusicDisc : public PassiveAction {
public:
    static void Describe(engine::Type<ActionMusicDisc>& type);

    AudioClipName SoundtrackClipName() const { return soundtrackClipName; }

private:
    AudioClipName soundtrackClipName{};
};

/// Lists the item's overlap zones.
class ActionOverlapControl : public PassiveAction {
public:
    static void Describe(engine::Type<ActionOverlapControl>& type);

private:
    std::vector<engine::Ref<OverlapInteraction>> overlapInteractions;
};

}  // namespace rozized
