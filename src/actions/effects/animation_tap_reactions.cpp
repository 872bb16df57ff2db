/*
 * Plays clips in answer to a tap, on the object itself or on the avatars placed in it. The tap
 * actions start a clip in `ExecuteClickAction`, and the skeletal ones come to rest either through
 * `CancelClickAction` or from a callback when the clip completes. The toggle is no tap action: it
 * listens to a state changer, and so can show a state on creation without anyone having tapped.
 */
#include "actions/tap/click_action_state_changer.h"
#include "avatar/animation/animation_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "foundation/animation/animations_controller.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

/// Plays a clip from its start on each tap, and then rests.
class ClickActionPlaySkeletalAnimationOnce : public ClickActionBase {
public:
    static void Describe(Type<ClickActionPlaySkeletalAnimationOnce>& type) {
        using Self = ClickActionPlaySkeletalAnimationOnce;
        type.Field("skeletonAnimation", &Self::skeletonAnimation).Wire(Wiring::Nearby).Required();
        type.Field("idleAnim", &Self::idleAnim);
        type.Field("clickAnim", &Self::clickAnim).Required();
    }

    void ExecuteClickAction() override {
        // The end of the clip goes through `CancelClickAction`, so a finished clip and a cancelled
        // one come to rest in the same way. Both use track 0, where the rest clip takes the place
        // of the tap clip.
        skeletonAnimation->Tracks().Set(0, clickAnim)->OnComplete.Add(this, [this] { CancelClickAction(); });
    }

    void CancelClickAction() override {
        TrackPlayer& tracks = skeletonAnimation->Tracks();
        idleAnim.empty() ? tracks.SetEmpty(0, 0) : tracks.Set(0, idleAnim, true);
    }

private:
    Ref<Puppet> skeletonAnimation;
    /// Empty for the rest pose.
    std::string idleAnim;
    std::string clickAnim;
};

/// Plays one of several clips on each tap, in turn or at random.
class ClickPlaySkeletalAnim : public ClickActionBase {
public:
    static void Describe(Type<ClickPlaySkeletalAnim>& type) {
        using Self = ClickPlaySkeletalAnim;
        type.Field("animController", &Self::animController).Wire(Wiring::Nearby).Required();
        type.Field("clickAnimations", &Self::clickAnimations).Required();
        type.Field("playAnimationsSequentially", &Self::playAnimationsSequentially);
        type.Field("returnToIdle", &Self::returnToIdle);
        type.Field("returnToEmpty", &Self::returnToEmpty);
        type.Field("idleAnimation", &Self::idleAnimation);
        type.Method("PlayCustomAnimation", &Self::PlayCustomAnimation);
    }

    void ExecuteClickAction() override {
        // In turn, the index for the next tap is stored before the clip starts: three clips give
        // 0, 1, 2, 0. At random, `currentAnimIndex` is left alone, and the same clip may come
        // twice running.
        const std::size_t index = playAnimationsSequentially ? currentAnimIndex : Random::Index(clickAnimations.size());
        if (playAnimationsSequentially) currentAnimIndex = (index + 1) % clickAnimations.size();
        animController->SetAnimation(clickAnimations.at(index)).SetOnComplete(this, [this] { Rest(0.1f); });
    }
    void CancelClickAction() override { Rest(0.25f); }

    // Starts a chosen clip without a tap. A number past the end wraps round, so 5 with three clips
    // plays clip 2. When clips play in turn, the next tap goes on from this index. No completion
    // callback is set here, so the clip does not lead to `Rest` by itself.
    void PlayCustomAnimation(int index) {
        currentAnimIndex = static_cast<std::size_t>(index) % clickAnimations.size();
        animController->SetAnimation(clickAnimations[currentAnimIndex]);
    }

private:
    // `returnToIdle` wins when both flags are set, and with neither the controller is left as it
    // is. The fade counts for the empty case only: shorter after a finished clip, longer after a
    // cancel.
    void Rest(float fadeDuration) {
        if (returnToIdle) {
            animController->SetAnimation(idleAnimation).SetLoop();
        } else if (returnToEmpty) {
            animController->SetEmptyAnimation(0, fadeDuration);
        }
    }

    Ref<AnimationsController> animController;
    std::vector<std::string> clickAnimations;
    bool playAnimationsSequentially = false;
    bool returnToIdle = false;
    bool returnToEmpty = false;
    std::string idleAnimation;
    std::size_t currentAnimIndex = 0;
};

/// Loops a clip and runs particles while a state changer is in any state but 0.
class ClickActionSkeletalAnimationToggle : public Component {
public:
    static void Describe(Type<ClickActionSkeletalAnimationToggle>& type) {
        using Self = ClickActionSkeletalAnimationToggle;
        type.Field("animationsController", &Self::animationsController).Wire(Wiring::Nearby).Required();
        type.Field("particles", &Self::particles);
        type.Field("animationReference", &Self::animationReference).Required();
        type.Field("clickActionStateChanger", &Self::changer).Wire(Wiring::Nearby).Required();
        type.Field("idleAnim", &Self::idleAnim);
        type.Field("startAnim", &Self::startAnim);
        type.Field("endAnim", &Self::endAnim);
    }

private:
    void OnCreate() override {
        changer->OnClickStateChanged.Add(this, &ClickActionSkeletalAnimationToggle::Show);
        // Shows the state the changer already has, without waiting for a change. Passing false
        // leaves out the start and end clips.
        Show(changer->CurrentState(), false);
    }

    // Every state but 0 counts as on, so going from 1 to 2 runs `SwitchOn` again and, after a tap,
    // the start clip with it.
    void Show(int state, bool playerClicked) {
        state != 0 ? SwitchOn(playerClicked) : SwitchOff(playerClicked);
        for (const auto& emitter : particles) state != 0 ? emitter->Play() : emitter->Stop();
    }

    void SwitchOn(bool playerClicked) {
        Clear();
        if (startAnim.empty() || !playerClicked) return Loop(animationReference);
        // The loop hangs on the end of the start clip; set at once, it would take that clip's
        // place.
        animationsController->SetAnimation(startAnim).SetOnComplete(this, [this] { Loop(animationReference); });
    }

    void SwitchOff(bool playerClicked) {
        // The end clip plays only where there is no idle clip to go to. It takes over from the
        // running loop directly and the clear follows when it is over; on the other paths the
        // clear comes first.
        if (idleAnim.empty() && !endAnim.empty() && playerClicked) {
            animationsController->SetAnimation(endAnim).SetOnComplete(this, [this] { Clear(); });
            return;
        }
        Clear();
        if (!idleAnim.empty()) Loop(idleAnim);
    }

    void Clear() { animationsController->SetEmptyAnimation(0, 0); }
    void Loop(const std::string& clip) { animationsController->SetAnimation(clip).SetLoop(); }

    Ref<AnimationsController> animationsController;
    std::vector<Ref<ParticleEmitter>> particles;
    std::string animationReference;
    Ref<ClickActionStateChanger> changer;
    /// Each may be left out. The last two play only when the player has caused the change.
    std::string idleAnim, startAnim, endAnim;
};

/// A tap makes the avatars in a placement play an animation, or stop it if they are at it.
class ClickActionPlayCharacterAnimation : public ClickActionBase {
public:
    static void Describe(Type<ClickActionPlayCharacterAnimation>& type) {
        using Self = ClickActionPlayCharacterAnimation;
        type.Field("animationData", &Self::animationData).Required();
        type.Field("placementBase", &Self::placementBase).Wire(Wiring::Nearby).Required();
    }

    void ExecuteClickAction() override {
        for (const ItemBase* item : placementBase->Container()->GetAllItemsInside(false)) {
            // Items that are not avatars are passed over by the cast. Each tap makes the same
            // call, and no record is kept here of who is playing.
            if (const auto* avatar = dynamic_cast<SavableAvatar*>(item->GetSavableItem())) {
                avatar->GetAnimationController().PlayAnimation(animationData);
            }
        }
    }
    void CancelClickAction() override {}

private:
    Ref<AnimationData> animationData;
    Ref<PlacementBase> placementBase;
};

ENGINE_REGISTER(ClickActionPlaySkeletalAnimationOnce);
ENGINE_REGISTER(ClickPlaySkeletalAnim);
ENGINE_REGISTER(ClickActionSkeletalAnimationToggle);
ENGINE_REGISTER(ClickActionPlayCharacterAnimation);

}  // namespace rozized
