#pragma once

#include <typeindex>
#include <unordered_map>

#include "avatar/events/event_action_base.h"
#include "avatar/hands/avatar_parts.h"
#include "platform/skeleton/playback.h"

namespace engine {
class Renderer;
}

namespace rozized {

class AnimationController;
class AvatarItemsController;
class AvatarParticlesController;

/// Turns the named events of an avatar's clips into what they stand for (docs/avatars.md lists them), runs a
/// definition's start and end actions, and tidies up when it is over.
class AnimationEventsController : public engine::Component, public IAnimationEvents {
public:
    /// Part i is drawn at i times this; the right hand's items just above the first part, the left hand's above all.
    static constexpr int PART_ORDER_STEP = 5;
    static constexpr int RIGHT_HAND_LAYER = 1;
    static constexpr int BETWEEN_ARM_AND_BODY_LAYER = 40;

    static void Describe(engine::Type<AnimationEventsController>& type);

    /// Runs the start actions and watches the entry with its queue. The events of a skipped intro come a frame later.
    void OnAnimationBegun(AnimationData& data, engine::Playback& entry, bool skippedIntro) override;
    /// The definition counts as stopped when it is inactive and the last of its watched clips has ended.
    void Watch(AnimationData& data, engine::Playback& entry) override;
    void OnEventCalled(const std::string& eventName, AnimationData& data);
    /// A named event of the clips that the avatar does not answer itself: those that drive what its items do are
    /// answered by the themes of the items.
    engine::Event<const std::string&, AnimationData&> OnClipEvent;

    /// Has the action's OnAnimationOver called once, when the definition is interrupted or finished. False when it
    /// is waiting for that already.
    bool CallWhenOver(EventActionBase& action, AnimationData& data);

    /// Without `force`, only after a definition that changes layers, and not while a pet is held.
    void ResetLayers(const AnimationData* data, bool force) override;
    const std::vector<engine::Ref<engine::Renderer>>& SkeletonParts() const { return partRenderers; }
    /// The lowest order that is in front of every part.
    int FrontLayer() const { return PART_ORDER_STEP * static_cast<int>(partRenderers.size()); }

    /// Ends the item loop with its present turn.
    void DisableLoopForItemAnimation();
    void UpdateItemAnimationsSlots();

    SavableAvatar& GetSavableAvatar() const { return *avatar; }
    AnimationController& Animations() const;
    AvatarItemsController& Hands() const;
    /// The item bound to the definition for this avatar, or null.
    ItemBase* GetItemBase(const AnimationData& data) const;
    /// Shows that something has been used up, when the avatar has an effect for it.
    void ShowDestroyParticle() const;

    /// An avatar has one action of each class, made when it is first needed.
    template <class T>
    T& GetAction() {
        auto& action = eventsActions[typeid(T)];
        if (!action) action = std::make_unique<T>(*this);
        return static_cast<T&>(*action);
    }

    /// What "spawn_item_left" has made.
    engine::Ref<ItemDraggable> spawnedDestroyableItem;

private:
    using Handler = void (*)(AnimationEventsController&, AnimationData&);
    static const std::unordered_map<std::string_view, Handler>& Handlers();

    void OnCreate() override;
    engine::Routine FireIntroEvents(engine::Ref<AnimationData> data);
    void OnEntryEnded(AnimationData& data, const engine::Playback& entry);
    void OnInterruptedOrFinished(AnimationData& data);
    void OnAnimationStopped(AnimationData& data);
    void TellWaitingActions(const std::function<bool(const AnimationData&)>& isOver);

    void PlayPettedAnimation();

    template <class T>
    static void Run(AnimationEventsController& self, AnimationData& data) {
        self.GetAction<T>().Execute(data);
    }

    engine::Ref<engine::Entity> destroyParticle;
    engine::Ref<SavableAvatar> avatar;
    engine::Ref<AvatarParticlesController> particles;
    std::vector<engine::Ref<engine::Renderer>> partRenderers;

    std::map<std::type_index, std::unique_ptr<EventActionBase>> eventsActions;
    std::vector<std::pair<EventActionBase*, engine::Ref<AnimationData>>> waitingActions;
    /// Weak, because a clip that is dropped from its queue never ends.
    std::unordered_map<engine::Ref<const AnimationData>, std::vector<std::weak_ptr<engine::Playback>>> watched;
};

}  // namespace rozized
