#pragma once

#include "dressup/catalogue/item_base_so.h"
#include "items/model/item_base.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

class AttachmentsHandler;

using PaletteList = std::vector<engine::Ref<ColorPalette>>;

/// Lets an item report one use for each time that it is picked up.
class TrackOnceHelper {
public:
    /// Reports a change of colour; only for the five categories of make-up.
    static void SendAnalytics(Category category);

    bool CanTrackAnalytics() const { return canTrack; }
    /// Until `item` is next put down. The helper must live as long as the item does.
    void DisableTracking(ItemBase& item);

private:
    bool canTrack = true;
    engine::ListenerId rearming{};
};

/// The item's side of something that is done to an avatar. It sprays or sparkles while it touches one.
class StylingToolAction : public ActionBase {
public:
    static void Describe(engine::Type<StylingToolAction>& type);

    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

    /// Runs `send` unless a use has been reported since the item was picked up.
    void TrackOnce(const std::function<void()>& send);

protected:
    template <class Receiver>
    bool IsCarriedOver(const ItemBase& partner) const {
        return selfItem->CurrentStateController() && partner.HasActionOfType<Receiver>();
    }

private:
    engine::Ref<engine::ParticleEmitter> interactParticleSystem;
    TrackOnceHelper trackOnceHelper;
};

/// The avatar's side of something that changes its outfit.
class OutfitReceiverAction : public ActionBase {
public:
    static void Describe(engine::Type<OutfitReceiverAction>& type);

    void StopAction(ItemBase&) override {}
    bool ContainsCategory(Category category) const;

protected:
    /// Whether the partner is an item with that action, held to an avatar that is not being carried itself.
    template <class Provider>
    bool IsOffered(const ItemBase& partner) const {
        return !partner.IsAvatar() && !selfItem->IsDragging() && partner.HasActionOfType<Provider>();
    }
    /// False, with nothing changed, when the avatar wears it already.
    bool WearIfNew(ItemBaseSO& item);

    engine::Ref<AttachmentsHandler> attachmentsHandler;
    std::vector<Category> receivingItemCategories;
};

}  // namespace rozized
