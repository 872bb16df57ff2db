/*
 * Runs two machines that share no state. The buffet fills its containers at the start, and a
 * removal starts the Refill routine, which rewinds the timer, runs it down and then fills the
 * empty containers one after another; spawnRoutine is both its handle and the flag that keeps a
 * second one from starting. The robot is a chain of callbacks, OnClick, DriveOut, Clear and
 * DriveHome, in which the end of an animation, a move or a delay starts the next step.
 */
#include "actions/food/action_cook.h"
#include "actions/markers/marker_actions.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/effects/effects_manager.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/placement/placement_base.h"
#include "platform/ui/ui_image.h"

namespace rozized {

using engine::Ref;

/// The cafeteria's buffet: whatever is taken from it comes back after its timer has run down again.
class BuffetSpawnController : public engine::Component {
public:
    // Pairs the items that may appear with the containers they may appear in. A container may
    // stand in several entries: they are tried in order, and the first that spawns something fills
    // it.
    struct SpawnItemsInfo {
        static void Describe(engine::Type<SpawnItemsInfo>& type) {
            type.Field("ItemDraggables", &SpawnItemsInfo::ItemDraggables).Required();
            type.Field("SpawnContainers", &SpawnItemsInfo::SpawnContainers).Required();
            type.Field("SetToCooked", &SpawnItemsInfo::SetToCooked);
        }
        std::vector<ItemDraggable::Template> ItemDraggables;
        std::vector<Ref<ItemsContainer>> SpawnContainers;
        bool SetToCooked = false;
    };

    static void Describe(engine::Type<BuffetSpawnController>& type) {
        using Self = BuffetSpawnController;
        type.Field("spawnInfo", &Self::spawnInfo).Required();
        type.Field("timerResetTime", &Self::timerResetTime);
        type.Field("delayStartSpawning", &Self::delayStartSpawning);
        type.Field("delayBetweenSpawns", &Self::delayBetweenSpawns);
        type.Field("timerArrow", &Self::timerArrow).Required();
        type.Field("initialArrowRot", &Self::initialArrowRot);
        type.Field("targetArrowRot", &Self::targetArrowRot);
        type.Field("backCircle", &Self::backCircle).Required();
        type.Method("IsRefilling", &Self::IsRefilling);
    }

    // Covers the rewind, the countdown and the spawns with their pauses, since the handle is
    // cleared only at the end of Refill.
    bool IsRefilling() const { return static_cast<bool>(spawnRoutine); }

private:
    void OnStart() override {
        for (const SpawnItemsInfo& info : spawnInfo) {
            for (const Ref<ItemsContainer>& container : info.SpawnContainers) {
                if (!container) continue;
                // A removal during a running refill starts nothing; Refill itself looks for
                // containers still empty when it ends.
                container->OnItemRemoved.Add(this, [this](ItemBase&) {
                    if (!spawnRoutine) spawnRoutine = Start(Refill());
                });
                TrySpawn(*container, info, false);
            }
        }
    }
    void OnDestroy() override {
        for (const SpawnItemsInfo& info : spawnInfo) {
            for (const Ref<ItemsContainer>& container : info.SpawnContainers) {
                if (container) container->OnItemRemoved.RemoveAll(this);
            }
        }
    }

    bool TrySpawn(ItemsContainer& container, const SpawnItemsInfo& info, bool withEffects) {
        // An occupied container is left as it is, so a second call for the same container adds
        // nothing. An entry with no templates spawns nothing.
        if (container.HasItemsInside() || info.ItemDraggables.empty()) return false;
        // One template is drawn at random for each spawn, so a container can get a different item
        // each time.
        const ItemDraggable::Template& source = info.ItemDraggables[engine::Random::Index(info.ItemDraggables.size())];
        ItemDraggable& item = source.Instantiate({.position = container.Position()});
        if (info.SetToCooked) {
            // An item without ActionCook is still placed, only not marked as baked.
            if (auto* cook = item.GetActionOfType<ActionCook>()) cook->SetCookState(CookState::Baked);
        }
        container.AddItem(item, false);
        item.GetEntity().SetLocalPosition(engine::Vec3(0));
        if (withEffects) EffectsManager::SpawnItemChangeParticles(item);
        return true;
    }

    /// The needle turns and the circle behind it fills, or empties with `reverseFill`.
    engine::Task<> Sweep(float duration, float fromZ, float toZ, bool reverseFill) {
        // Progress follows the frame time: on the way from 0 to -330 in 4 seconds, the needle
        // stands at -165 when t is 2. A duration of zero or less skips the loop and waits for no
        // frame.
        for (float t = 0; t < duration; t += engine::Time::Delta()) {
            const float p = duration <= 0 ? 1 : t / duration;
            timerArrow->SetLocalEulerAngles({0, 0, fromZ + (toZ - fromZ) * std::clamp(p, 0.0f, 1.0f)});
            backCircle->fillAmount = reverseFill ? 1 - p : p;
            co_await engine::NextFrame();
        }
        // The loop ends before a frame with t at the full duration is drawn, so the exact end
        // angle is set here.
        timerArrow->SetLocalEulerAngles({0, 0, toZ});
    }

    bool AnyEmpty() const {
        return std::ranges::any_of(spawnInfo, [](const SpawnItemsInfo& info) {
            return std::ranges::any_of(info.SpawnContainers,
                                       [](const Ref<ItemsContainer>& c) { return c && !c->HasItemsInside(); });
        });
    }

    engine::Routine Refill() {
        // With the defaults this takes the needle from -330 back to 0 in half a second while the
        // circle empties; the second sweep then needs 4 seconds to reach -330 again.
        co_await Sweep(timerResetTime, targetArrowRot.z, initialArrowRot.z, true);
        timerSound = SoundManager::PlaySoundSpatial(AudioClipName::SFX_CafeteriaTimerWorking, timerArrow->Position())
                         .SetLoop()
                         .Id();
        co_await Sweep(delayStartSpawning, initialArrowRot.z, targetArrowRot.z, false);
        // The id is emptied as the sound is stopped, so OnDisable does not stop it a second time.
        SoundManager::StopSound(std::exchange(timerSound, ""), 0.5f);
        // The empty containers are gathered once, after the countdown. One that is full at this
        // moment and is emptied during the pauses below waits for the next round.
        std::vector<Ref<ItemsContainer>> empty;
        for (const SpawnItemsInfo& info : spawnInfo) {
            for (const Ref<ItemsContainer>& container : info.SpawnContainers) {
                if (container && !container->HasItemsInside()) empty.push_back(container);
            }
        }
        for (const Ref<ItemsContainer>& container : empty) {
            for (const SpawnItemsInfo& info : spawnInfo) {
                if (!container || std::ranges::find(info.SpawnContainers, container) == info.SpawnContainers.end())
                    continue;
                // No pause follows a failed try, so delayBetweenSpawns separates only items that
                // did appear.
                if (!TrySpawn(*container, info, true)) continue;
                SoundManager::PlaySoundSpatial(AudioClipName::SFX_CreatedObjectAppear, container->Position());
                co_await engine::Seconds(delayBetweenSpawns);
            }
        }
        spawnRoutine = {};
        // A removal made while the handle was set started nothing, so whatever is empty now gets a
        // new countdown here.
        if (AnyEmpty()) spawnRoutine = Start(Refill());
    }

    void OnDisable() override {
        if (!timerSound.empty()) SoundManager::StopSound(std::exchange(timerSound, ""), 0.5f);
    }

    std::vector<SpawnItemsInfo> spawnInfo;
    float timerResetTime = 0.5f, delayStartSpawning = 4, delayBetweenSpawns = 0.4f;
    Ref<engine::Entity> timerArrow;
    engine::Vec3 initialArrowRot{}, targetArrowRot{0, 0, -330};
    Ref<engine::UiImage> backCircle;
    engine::RoutineHandle spawnRoutine;
    std::string timerSound;
};

/// The cafeteria's tray robot: tapped, it rides out along its rail, clears what was eaten off its tray and rides home.
class CafeteriaRobotController : public engine::Component {
public:
    static constexpr float IN_AUDIO_CLIP_DELAY = 0.2f;

    static void Describe(engine::Type<CafeteriaRobotController>& type) {
        using Self = CafeteriaRobotController;
        type.Field("container", &Self::container).Required();
        type.Field("placement", &Self::placement).Required();
        type.Field("clickHandler", &Self::clickHandler).Required();
        type.Field("moveVisual", &Self::moveVisual).Required();
        type.Field("moveTimer", &Self::moveTimer);
        type.Field("startPosition", &Self::startPosition).Required();
        type.Field("endPosition", &Self::endPosition).Required();
        type.Field("delayReturn", &Self::delayReturn);
        type.Field("animController", &Self::animController).Required();
        type.Field("clickAnim", &Self::clickAnim);
        type.Field("idleAnim", &Self::idleAnim);
        type.Field("movingStartAnim", &Self::movingStartAnim);
        type.Field("movingEndAnim", &Self::movingEndAnim);
        type.Field("movingBackAnim", &Self::movingBackAnim);
        type.Method("IsBusy", &Self::IsBusy);
    }

    // True from the tap until the ride home starts, not until it ends.
    bool IsBusy() const { return hasSequenceStarted; }

private:
    void OnStart() override { clickHandler->OnClick.Add(this, &CafeteriaRobotController::OnClick); }
    void OnDestroy() override {
        if (clickHandler) clickHandler->OnClick.RemoveAll(this);
    }

    void OnClick() {
        if (hasSequenceStarted) return;
        hasSequenceStarted = true;
        animController->SetAnimation(clickAnim, 0).SetOnComplete(this, [this] { DriveOut(); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_CafeteriaRobotClick, animController->Position());
        ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, "used_bob"});
    }

    void DriveOut() {
        move.Cancel();
        move = engine::Tween::Move(*moveVisual, endPosition->Position(), moveTimer).OnComplete([this] { Clear(); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_CafeteriaRobotOut, animController->GetEntity());
        animController->SetAnimation(movingBackAnim, 0).SetLoop();
    }

    // An item without this action, or with a type outside itemDestroyableTypes, stays on the tray.
    bool Removable(const ItemBase& item) const {
        const auto* destroyable = item.GetActionOfType<ActionDraggableDestroyable>();
        return destroyable &&
               std::ranges::find(itemDestroyableTypes, destroyable->DestroyableType()) != itemDestroyableTypes.end();
    }

    void Clear() {
        const std::vector<ItemBase*> items = container->GetAllItemsInside(false);
        // The raw pointers are turned into Refs before anything is destroyed, so an item that has
        // gone by the time its turn comes tests false and is skipped.
        std::vector<Ref<ItemBase>> refs(items.begin(), items.end());
        for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
            if (!*it || !Removable(**it)) continue;
            ItemBase& removed = **it;
            // What is to be kept is moved out before its holder is destroyed. Only items lying
            // directly in the removed one qualify: a toy on a plate is handed to placement, while
            // a toy in a cup on that plate is passed over at the plate's turn, because its
            // container belongs to the cup.
            for (ItemBase* kept : removed.GetAllConnectedItems()) {
                if (kept == &removed || Removable(*kept) || kept->GetOrderController().CurrentContainer() == nullptr)
                    continue;
                if (kept->GetOrderController().CurrentContainer()->SelfItem() != &removed) continue;
                placement->StartAction(*kept);
            }
            removed.DestroyItem(false);
        }
        // The wait and the ride home follow even when nothing was removed, so a tap with an empty
        // tray runs the whole trip.
        move = engine::Tween::Delay(this, delayReturn, [this] { DriveHome(); });
    }

    void DriveHome() {
        hasSequenceStarted = false;
        move.Cancel();
        move = engine::Tween::Move(*moveVisual, startPosition->Position(), moveTimer).OnComplete([this] {
            animController->SetAnimation(movingEndAnim, 0).SetOnComplete(this, [this] {
                animController->SetAnimation(idleAnim, 0).SetLoop();
            });
        });
        animController->SetAnimation(movingStartAnim, 0).SetLoop();
        // This delay is not kept in move, so cancelling the ride does not cancel the sound.
        engine::Tween::Delay(this, IN_AUDIO_CLIP_DELAY, [this] {
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_CafeteriaRobotIn, animController->GetEntity());
        });
    }

    Ref<ItemsContainer> container;
    Ref<PlacementBase> placement;
    Ref<ClickHandler> clickHandler;
    Ref<engine::Entity> moveVisual;
    float moveTimer = 2;
    Ref<engine::Entity> startPosition, endPosition;
    float delayReturn = 0.8f;
    Ref<AnimationsController> animController;
    std::string clickAnim = "click", idleAnim = "idle", movingStartAnim = "moving", movingEndAnim = "arrive",
                movingBackAnim = "moving";
    // This list is not a described field and nothing changes it, so it is the same for every
    // robot.
    std::vector<ItemDestroyableType> itemDestroyableTypes = {ItemDestroyableType::Food, ItemDestroyableType::Cutlery,
                                                             ItemDestroyableType::Dinnerware};
    bool hasSequenceStarted = false;
    engine::Tween move;
};

ENGINE_REGISTER(BuffetSpawnController);
ENGINE_REGISTER(CafeteriaRobotController);

}  // namespace rozized
