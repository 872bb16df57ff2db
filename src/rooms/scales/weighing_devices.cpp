/*
 * Turns the contents of item containers into the pose of room props. A balance, two scales and a
 * swing subscribe to container events, read the whole state back from the container, cancel the
 * tweens still running and start new ones; the events must therefore arrive after the contents
 * have changed. What the room opens with goes through the same method with an argument that leaves
 * out tween and sound. The hanging weight moves no parts: it opens its own hook while it hangs on
 * one, and finds new places for its load when it is dragged away.
 */
#include "foundation/animation/animations_controller.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/placement/hook_placements.h"

namespace rozized {

using engine::Ref;
using engine::Vec3;

namespace {

// The cast makes the count signed, since callers subtract counts: with the unsigned size, 0 - 2
// would wrap round to a huge number instead of giving -2.
int CountInside(const ItemsContainer& container) { return static_cast<int>(container.GetAllItemsInside(false).size()); }

}  // namespace

/// The science balance: it tips towards the pan with more on it, one pose for each item of difference.
class ScienceScalesControllers : public engine::Component {
public:
    // The index of the pose for equal pans. With 7 entries in animInfos, 0 to 2 lean left and 4 to
    // 6 lean right.
    static constexpr int MAX_ONE_SIDE_ANIM_COUNT = 3;

    struct ScaleAnimInfo {
        static void Describe(engine::Type<ScaleAnimInfo>& type) {
            type.Field("MainRot", &ScaleAnimInfo::MainRot);
            type.Field("LeftPos", &ScaleAnimInfo::LeftPos);
            type.Field("RightPos", &ScaleAnimInfo::RightPos);
        }
        Vec3 MainRot{}, LeftPos{}, RightPos{};
    };

    static void Describe(engine::Type<ScienceScalesControllers>& type) {
        using Self = ScienceScalesControllers;
        type.Field("leftSideContainer", &Self::leftSideContainer).Required();
        type.Field("rightSideContainer", &Self::rightSideContainer).Required();
        type.Field("animInfos", &Self::animInfos).Required();
        type.Field("animDuration", &Self::animDuration);
        type.Field("balanceObj", &Self::balanceObj).Required();
        type.Field("leftObj", &Self::leftObj).Required();
        type.Field("rightObj", &Self::rightObj).Required();
        type.Method("Pose", &Self::Pose);
    }

    int Pose() const { return shownPose; }

private:
    void OnStart() override {
        for (ItemsContainer* pan : {leftSideContainer.Get(), rightSideContainer.Get()}) {
            pan->OnItemPlacedToChain.Add(this, [this](ItemBase&) { Apply(true); });
            pan->OnItemRemovedFromChain.Add(this, [this](ItemBase&) { Apply(true); });
        }
        // What the pans hold when the room opens shows at once. That is no change: the first one after it, as
        // every first change, is silent.
        Apply(false);
    }
    void OnDestroy() override {
        for (ItemsContainer* pan : {leftSideContainer.Get(), rightSideContainer.Get()}) {
            // A pan can be gone before this component is. The subscriptions hold this, so those on
            // a remaining pan have to be removed.
            if (!pan) continue;
            pan->OnItemPlacedToChain.RemoveAll(this);
            pan->OnItemRemovedFromChain.RemoveAll(this);
        }
    }

    // Picks the pose from the difference between the pans: 3 plus right minus left, held within
    // the list. With 7 poses, 2 items right and none left give 5; 5 items left and none right give
    // -2, which becomes 0. An empty list leaves the balance untouched and shownPose at -1.
    void Apply(bool animate) {
        if (animInfos.empty()) return;
        const int index =
            std::clamp(MAX_ONE_SIDE_ANIM_COUNT + CountInside(*rightSideContainer) - CountInside(*leftSideContainer), 0,
                       static_cast<int>(animInfos.size()) - 1);
        const ScaleAnimInfo& pose = animInfos[index];
        for (engine::Tween& tween : tweens) tween.Cancel();
        if (!animate) {
            balanceObj->SetLocalEulerAngles(pose.MainRot);
            leftObj->SetLocalPosition(pose.LeftPos);
            rightObj->SetLocalPosition(pose.RightPos);
        } else {
            tweens[0] =
                engine::Tween::RotateLocal(*balanceObj, pose.MainRot, animDuration).SetEase(engine::Ease::OutElastic);
            tweens[1] =
                engine::Tween::MoveLocal(*leftObj, pose.LeftPos, animDuration).SetEase(engine::Ease::OutElastic);
            tweens[2] =
                engine::Tween::MoveLocal(*rightObj, pose.RightPos, animDuration).SetEase(engine::Ease::OutElastic);
            // Silent on the first animated change, while latestAnim is still -1, and when the
            // clamp gives the same pose again: with the right pan empty, a third and a fourth item
            // on the left both end at 0.
            if (latestAnim != -1 && latestAnim != index)
                SoundManager::PlaySoundSpatial(AudioClipName::SFX_ScalesUse, GetEntity());
            latestAnim = index;
        }
        shownPose = index;
    }

    Ref<ItemsContainer> leftSideContainer, rightSideContainer;
    std::vector<ScaleAnimInfo> animInfos;
    float animDuration = 0.8f;
    Ref<engine::Entity> balanceObj, leftObj, rightObj;
    int latestAnim = -1;
    int shownPose = -1;
    std::array<engine::Tween, 3> tweens;
};

/// Kitchen scales: their parts sink or turn one step for each item on them, up to the last state.
class ScalesController : public engine::Component {
public:
    // A moving part with its range: MaxMinValue.x is its value at state 0, MaxMinValue.y the one
    // at the last state. The list that holds it decides whether that is a local height or a
    // rotation about z.
    struct StateChangeObject {
        static void Describe(engine::Type<StateChangeObject>& type) {
            type.Field("Object", &StateChangeObject::Object).Required();
            type.Field("MaxMinValue", &StateChangeObject::MaxMinValue);
        }
        // With x = 1, y = 0.4 and 4 states, OnStart sets a step of 0.6 / 3 = 0.2, so state 2 gives
        // 0.6 and state 3 gives 0.4. If y is above x, the step is negative and the value rises.
        float GetValue(int state) const { return MaxMinValue.x - valueStep * static_cast<float>(state); }
        void Instantiate(int statesAmount) {
            valueStep = (MaxMinValue.x - MaxMinValue.y) / static_cast<float>(statesAmount);
        }

        Ref<engine::Entity> Object;
        engine::Vec2 MaxMinValue{};
        float valueStep = 0;
        engine::Tween tweenId;
    };

    static void Describe(engine::Type<ScalesController>& type) {
        using Self = ScalesController;
        type.Field("selfItem", &Self::selfItem).Wire(engine::Wiring::Parents).Required();
        type.Field("animDuration", &Self::animDuration);
        type.Field("statesAmount", &Self::statesAmount);
        type.Field("changeObjectsPosY", &Self::changeObjectsPosY);
        type.Field("changeObjectsRotationZ", &Self::changeObjectsRotationZ);
        type.Method("CurrentState", &Self::CurrentState);
    }

    int CurrentState() const { return currentState; }

private:
    void OnStart() override {
        // With one state there is no step, and the range is never used.
        const float steps = static_cast<float>(std::max(statesAmount - 1, 1));
        // valueStep is not a described field, so it is worked out here before ApplyState can call
        // GetValue; at its initial 0 a part would stay at x in each state.
        for (auto* list : {&changeObjectsPosY, &changeObjectsRotationZ}) {
            for (StateChangeObject& object : *list)
                object.valueStep = (object.MaxMinValue.x - object.MaxMinValue.y) / steps;
        }
        for (const Ref<ItemsContainer>& container : selfItem->GetContainers()) {
            container->OnItemPlacedToChain.Add(this, [this](ItemBase&) { ApplyState(animDuration); });
            container->OnItemRemovedFromChain.Add(this, [this](ItemBase&) { ApplyState(animDuration); });
        }
        // Empty scales are state 0, which currentState already holds, so this writes nothing then
        // and the parts keep the placement they have in the scene.
        ApplyState(0);
    }
    void OnDestroy() override {
        if (!selfItem) return;
        for (const Ref<ItemsContainer>& container : selfItem->GetContainers()) {
            if (!container) continue;
            container->OnItemPlacedToChain.RemoveAll(this);
            container->OnItemRemovedFromChain.RemoveAll(this);
        }
    }

    /// A step duration of 0 is the state that the room opens with: it shows at once and silently.
    void ApplyState(float stepDuration) {
        // Adds up the items of all the item's containers. With 4 states, 2 items give state 2,
        // while 3, 4 or 9 items give state 3.
        int count = 0;
        for (const Ref<ItemsContainer>& container : selfItem->GetContainers()) {
            if (container) count += CountInside(*container);
        }
        const int state = std::min(count, statesAmount - 1);
        // Items beyond the last state end here, without a tween or a sound.
        if (state == currentState) return;
        // The time grows with the distance: from state 0 to 2 at 0.3 seconds a step takes 0.6
        // seconds. Equal states have already returned, so a duration of 0 means that stepDuration
        // was 0.
        const float duration = static_cast<float>(std::abs(state - currentState)) * stepDuration;
        for (StateChangeObject& object : changeObjectsPosY) {
            object.tweenId.Cancel();
            if (duration <= 0) {
                TransformExtensions::SetLocalPositionY(*object.Object, object.GetValue(state));
                continue;
            }
            object.tweenId = engine::Tween::MoveLocalY(*object.Object, object.GetValue(state), duration)
                                 .SetEase(engine::Ease::OutElastic);
        }
        for (StateChangeObject& object : changeObjectsRotationZ) {
            object.tweenId.Cancel();
            // The entity is captured by its Ref, so a tween step can find it gone and do nothing.
            // x and y are read afresh at each step, and only z is replaced.
            const auto turn = [target = object.Object](float z) {
                if (!target) return;
                engine::Vec3 angles = target->EulerAngles();
                angles.z = z;
                target->SetEulerAngles(angles);
            };
            if (duration <= 0) {
                turn(object.GetValue(state));
                continue;
            }
            object.tweenId =
                engine::Tween::Value(this, object.GetValue(currentState), object.GetValue(state), duration, turn)
                    .SetEase(engine::Ease::OutElastic);
        }
        // Changed only now, because the duration and the starting value of each turn are taken
        // from the old state.
        currentState = state;
        if (stepDuration > 0) SoundManager::PlaySoundSpatial(AudioClipName::SFX_ScalesUse, GetEntity());
    }

    Ref<ItemBase> selfItem;
    float animDuration = 0.3f;
    int statesAmount = 4;
    std::vector<StateChangeObject> changeObjectsPosY, changeObjectsRotationZ;
    int currentState = 0;
};

/// The robot scales: the robot bounces harder and its plate sinks further with each item, up to five.
class RobotScalesController : public engine::Component {
public:
    // The highest load that has a reaction. It must stay below 10, because the clip name has a
    // fixed 0 before a single digit: a load of 3 gives 01_item_03_loop.
    static constexpr int MAX_PLACED_ITEM_AMOUNT_REACTION = 5;
    static constexpr float SCALES_TOP_ADJUST_AMOUNT = 0.05f;
    static constexpr float SCALES_ADJUST_ANIM_DURATION = 0.2f;
    static constexpr const char* IDLE_ANIMATION_NAME = "00_idle";
    static constexpr const char* ANIMATION_WITH_ITEM_PREFIX = "01_item_0";
    static constexpr const char* ANIMATION_WITH_ITEM_SUFFIX = "_loop";

    static void Describe(engine::Type<RobotScalesController>& type) {
        using Self = RobotScalesController;
        type.Field("itemsContainer", &Self::itemsContainer).Required();
        type.Field("scalesAnimController", &Self::scalesAnimController).Wire(engine::Wiring::Children).Required();
        type.Field("scalesTop", &Self::scalesTop).Required();
        type.Field("placementComponent", &Self::placementComponent).Required();
        type.Method("Load", &Self::Load);
    }

    int Load() const { return load; }

private:
    void OnStart() override {
        // The rest heights are read before UpdateLoad first moves the parts. Each later drop is
        // measured from them, so repeated changes do not add up.
        topRest = scalesTop->LocalPosition().y;
        placementRest = placementComponent->LocalPosition().y;
        itemsContainer->OnItemPlacedToChain.Add(this, [this](ItemBase&) { UpdateLoad(false); });
        itemsContainer->OnItemRemovedFromChain.Add(this, [this](ItemBase&) { UpdateLoad(false); });
        scalesAnimController->SetAnimation(IDLE_ANIMATION_NAME, 0).SetLoop();
        UpdateLoad(true);
    }
    void OnDestroy() override {
        if (!itemsContainer) return;
        itemsContainer->OnItemPlacedToChain.RemoveAll(this);
        itemsContainer->OnItemRemovedFromChain.RemoveAll(this);
    }

    void UpdateLoad(bool onSceneStart) {
        load = std::min(CountInside(*itemsContainer), MAX_PLACED_ITEM_AMOUNT_REACTION);
        // The load that the room opens with shows without the weigh sound.
        if (load <= 0) {
            scalesAnimController->SetEmptyAnimation(1, 0.25f);
            if (!onSceneStart) SoundManager::PlaySoundSpatial(AudioClipName::SFX_ScalesUse, GetEntity());
        } else {
            const std::string clip = ANIMATION_WITH_ITEM_PREFIX + std::to_string(load) + ANIMATION_WITH_ITEM_SUFFIX;
            // Asked before SetAnimation replaces the name on the track. A sixth item leaves the
            // load at 5 and the clip the same, so no sound is played for it.
            const bool already = scalesAnimController->GetAnimationName(1) == clip;
            scalesAnimController->SetAnimation(clip, 1).SetLoop();
            if (!already && !onSceneStart) SoundManager::PlaySoundSpatial(AudioClipName::SFX_ScalesUse, GetEntity());
        }
        const float drop = static_cast<float>(load) * SCALES_TOP_ADJUST_AMOUNT;
        // Both parts sink by the same amount, 3 * 0.05 = 0.15 for three items. The tuples hold
        // copies, so the tweens travel as pointers: a new tween must land in its member for the
        // next call to cancel it.
        for (auto [object, rest, tween] : {std::tuple{scalesTop.Get(), topRest, &topTween},
                                           std::tuple{placementComponent.Get(), placementRest, &placementTween}}) {
            tween->Cancel();
            if (onSceneStart) {
                TransformExtensions::SetLocalPositionY(*object, rest - drop);
            } else {
                *tween = engine::Tween::MoveLocalY(*object, rest - drop, SCALES_ADJUST_ANIM_DURATION)
                             .SetEase(engine::Ease::OutElastic);
            }
        }
    }

    Ref<ItemsContainer> itemsContainer;
    Ref<AnimationsController> scalesAnimController;
    Ref<engine::Entity> scalesTop, placementComponent;
    float topRest = 0, placementRest = 0;
    engine::Tween topTween, placementTween;
    int load = 0;
};

/// A swing whose seats sink while anything sits on it, and rise when the last thing leaves.
class DogSwingController : public engine::Component {
public:
    static void Describe(engine::Type<DogSwingController>& type) {
        using Self = DogSwingController;
        type.Field("dropOffset", &Self::dropOffset);
        type.Field("dropDuration", &Self::dropDuration);
        type.Field("dropTweenType", &Self::dropTweenType);
        type.Field("itemsContainer", &Self::itemsContainer).Required();
        type.Field("dropObjects", &Self::dropObjects).Required();
        type.Method("IsDown", &Self::IsDown);
    }

    bool IsDown() const { return itemsContainer->HasItemsInside(); }

private:
    void OnCreate() override {
        // One height for each entry, with 0 for an unset one, so that initialHeights and
        // dropObjects share their indexes. It has to be filled before the first SetHeight, which
        // reads it without a check.
        for (const Ref<engine::Entity>& object : dropObjects)
            initialHeights.push_back(object ? object->LocalPosition().y : 0);
        // Every placement, told with whether the room is being restored: what it opens with sits there already.
        itemsContainer->OnItemPlacedViaSave.Add(WhileEnabled(this),
                                                [this](ItemBase&, bool onSceneStart) { SetHeight(!onSceneStart); });
        itemsContainer->OnItemRemoved.Add(WhileEnabled(this), [this](ItemBase&) { SetHeight(true); });
    }
    // The container's events are heard only while this is enabled, so the height is worked out
    // anew each time it comes back, from the second time on with a tween.
    void OnEnable() override {
        // The first time it is the room opening, and the swing simply is where its load puts it.
        SetHeight(enabledBefore);
        enabledBefore = true;
    }

    // Sinks the seats by the same dropOffset whether one item or five are inside: a seat resting
    // at 2 goes to 1 with the default offset. They rise only when the container is empty.
    void SetHeight(bool animate) {
        for (const engine::Tween& tween : tweenIds) tween.Cancel();
        tweenIds.clear();
        const float offset = itemsContainer->HasItemsInside() ? dropOffset : 0;
        for (std::size_t i = 0; i < dropObjects.size(); ++i) {
            engine::Entity* object = dropObjects[i];
            if (!object) continue;
            if (!animate) {
                TransformExtensions::SetLocalPositionY(*object, initialHeights[i] - offset);
                continue;
            }
            tweenIds.push_back(
                engine::Tween::MoveLocalY(*object, initialHeights[i] - offset, dropDuration).SetEase(dropTweenType));
        }
    }

    float dropOffset = 1;
    float dropDuration = 0.5f;
    engine::Ease dropTweenType = engine::Ease::OutBack;
    Ref<ItemsContainer> itemsContainer;
    std::vector<Ref<engine::Entity>> dropObjects;
    std::vector<float> initialHeights;
    std::vector<engine::Tween> tweenIds;
    bool enabledBefore = false;
};

/// A hanging weight: more weights hang under it only while it hangs on a hook, and it hands them on when it is lifted.
class ScienceWeightController : public engine::Component {
public:
    static constexpr float Y_DROP_OFFSET = 0.2f;

    static void Describe(engine::Type<ScienceWeightController>& type) {
        using Self = ScienceWeightController;
        type.Field("selfItem", &Self::selfItem).Wire(engine::Wiring::Parents).Required();
        type.Field("dragController", &Self::dragController).Wire(engine::Wiring::Parents).Required();
        type.Field("placementHook", &Self::placementHook).Required();
        type.Field("hookContainer", &Self::hookContainer).Required();
        type.Method("HookBlocked", &Self::HookBlocked);
    }

    bool HookBlocked() const { return placementHook->BlockInteraction(); }

private:
    void OnStart() override {
        dragController->OnDraggingStarted.Add(this, &ScienceWeightController::OnDraggingStarted);
        selfItem->OnItemPlaced.Add(this, [this](const PlacementReactionData&) { OnPlaced(); });
        OnPlaced();
    }
    void OnDestroy() override {
        if (dragController) dragController->OnDraggingStarted.RemoveAll(this);
        if (selfItem) selfItem->OnItemPlaced.RemoveAll(this);
    }

    // Hanging is told by a PlacementHook on the entity of the container that holds the weight; in
    // another container or in none, the hook is blocked. lastContainerItem changes only when there
    // is a container.
    void OnPlaced() {
        ItemsContainer* container = selfItem->GetOrderController().CurrentContainer();
        const bool onHook = container && container->GetEntity().GetComponent<PlacementHook>() != nullptr;
        placementHook->SetBlockInteraction(!onHook);
        if (container) lastContainerItem = container->SelfItem();
    }

    // The hook is shut first, before new places are sought for what hung on it, and stays shut
    // until OnPlaced decides again. A weight with nothing on it is done after that.
    void OnDraggingStarted() {
        placementHook->SetBlockInteraction(true);
        if (!hookContainer->HasItemsInside()) return;
        if (lastContainerItem) lastContainerItem->SetDisableState(ItemDisableType::DisableInteractions);
        for (ItemBase* hanging : hookContainer->GetAllItemsInside(false)) {
            // Only items held directly by this hook are handed on; one whose current container is
            // another stays with its own holder.
            if (hanging->GetOrderController().CurrentContainer() != hookContainer.Get()) continue;
            auto* draggable = hanging->GetEntity().GetComponent<ItemDraggable>();
            if (!draggable) continue;
            const engine::Vec2 from = hanging->GetEntity().Position();
            // The target lies 0.2 below the former holder, so a holder at y 3 gives 2.8. Without a
            // holder, the item looks for a place of its own.
            if (lastContainerItem) {
                const engine::Vec3 owner = lastContainerItem->GetEntity().Position();
                draggable->FindPlacementAtTargetPos(from, {owner.x, owner.y - Y_DROP_OFFSET});
            } else {
                draggable->FindNewPlacement();
            }
        }
        // Enables the holder that was disabled before the loop. The exchange empties the member,
        // so one holder serves one handover; the next OnPlaced in a container records a new one.
        if (lastContainerItem) std::exchange(lastContainerItem, {})->EnableItem();
    }

    Ref<ItemDraggable> selfItem;
    Ref<DragControllerBase> dragController;
    Ref<PlacementHook> placementHook;
    Ref<ItemsContainer> hookContainer;
    Ref<ItemBase> lastContainerItem;
};

ENGINE_REGISTER(ScienceScalesControllers);
ENGINE_REGISTER(ScalesController);
ENGINE_REGISTER(RobotScalesController);
ENGINE_REGISTER(DogSwingController);
ENGINE_REGISTER(ScienceWeightController);

}  // namespace rozized
