/*
 * Drives five independent props that answer events from containers, ingredients, taps and drags by
 * switching sprites, particles, animations and sounds, or by spawning items. Each one subscribes
 * in OnStart, and those that can already be in an active state by then also read that state once,
 * since no event will report it. The props with looping sounds keep the handle of the running
 * loop, so that it is started once and can be stopped on a state change or in OnDisable.
 */
#include "actions/food/item_ingredients.h"
#include "actions/spawn/spawn_area_info.h"
#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/hands/hand_placement.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/food/item_ingredient_so.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/placement/placement_reaction_data.h"
#include "platform/particles/particle_emitter.h"
#include "services/storage/saved_data.h"

namespace rozized {

using engine::Ref;

namespace {

/// A looping sound of a device, remembered by its handle.
class DeviceLoop {
public:
    void Play(AudioClipName clip, engine::Entity& at) {
        // A held handle means the loop is running, so callers may call Play at every update
        // without stacking sounds. A different clip is ignored too until Stop has been called.
        if (!id.empty()) return;
        id = SoundManager::PlaySoundSpatial(clip, at).SetLoop().Id();
    }
    void Stop() {
        // The handle is cleared as it is passed on, so a second Stop does nothing and the next
        // Play starts a new loop.
        if (!id.empty()) SoundManager::StopSound(std::exchange(id, ""), 0.5f);
    }
    bool IsPlaying() const { return !id.empty(); }

private:
    std::string id;
};

}  // namespace

/// A lamp that lights while food lies in its tray; the first success ever is cheered.
class FoodExperimentController : public engine::Component {
public:
    static constexpr const char* FIRST_TIME_SUCCESS_DATA = "first_time_correct_food_experiment";

    static void Describe(engine::Type<FoodExperimentController>& type) {
        type.Field("container", &FoodExperimentController::container).Required();
        type.Field("lightSprite", &FoodExperimentController::lightSprite).Required();
    }

private:
    // The lamp starts dark; OnStart lights it again if food is already in the tray.
    void OnCreate() override { lightSprite->SetActive(false); }
    void OnStart() override {
        container->OnItemPlaced.Add(this, [this](ItemBase&) { UpdateLamp(); });
        container->OnItemRemoved.Add(this, [this](ItemBase&) { UpdateLamp(); });
        // Items that were in the tray before the listeners were added raise no event here, so they
        // are looked at once.
        if (container->HasItemsInside()) UpdateLamp();
    }
    void OnDisable() override { lamp.Stop(); }

    // The lamp follows what is in the tray, so that taking one of two foods away leaves it lit.
    void UpdateLamp() {
        const auto items = container->GetItemsCopy();
        const bool lit =
            std::ranges::any_of(items, [](const ItemBase* item) { return item->GetItemType() == ItemType::Food; });
        lightSprite->SetActive(lit);
        if (!lit) return lamp.Stop();
        // This runs at each change while food is present; with a second food added, the loop goes
        // on unbroken because DeviceLoop ignores the repeated Play.
        lamp.Play(AudioClipName::SFX_NeonLampLoop, GetEntity());
        // The flag lives in the saved data under one fixed key, so lamps that share that data also
        // share the one cheer. It reads as 0 until the first lit tray sets it to 1.
        if (SavedData::GetInt(FIRST_TIME_SUCCESS_DATA, 0) == 0) {
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_BeautyMirrorLightVar4, GetEntity());
            SavedData::SetInt(FIRST_TIME_SUCCESS_DATA, 1);
        }
    }

    Ref<ItemsContainer> container;
    Ref<engine::Entity> lightSprite;
    DeviceLoop lamp;
};

/// A beaker that bubbles for some ingredients and shows a rainbow for one.
class ChemicalReactionController : public engine::Component {
public:
    static void Describe(engine::Type<ChemicalReactionController>& type) {
        using Self = ChemicalReactionController;
        type.Field("itemIngredients", &Self::itemIngredients).Wire(engine::Wiring::Nearby).Required();
        type.Field("reactionParticles", &Self::reactionParticles);
        type.Field("playParticlesForIngredients", &Self::playParticlesForIngredients);
        type.Field("rainbowIngredientMatch", &Self::rainbowIngredientMatch);
        type.Field("rainbowSprite", &Self::rainbowSprite);
    }

private:
    void OnStart() override {
        itemIngredients->OnIngredientRemoved.Add(this, [this](ItemIngredientSO*, bool) { Removed(); });
        itemIngredients->OnIngredientAdded.Add(this, [this](ItemIngredientSO* added, bool) { Added(added); });
        // Brings the visuals in line with what the beaker holds at the start; with no ingredient,
        // this switches everything off.
        Added(itemIngredients->Ingredient());
    }
    void OnDisable() override {
        bubbles.Stop();
        rainbowLoop.Stop();
    }

    // Works out the whole look from the new ingredient alone, so nothing has to be cleared
    // beforehand. The rainbow and the bubbles are decided separately: an ingredient that is both
    // the rainbow match and in the particle list gets both, each with its own loop.
    void Added(ItemIngredientSO* ingredient) {
        // The null test matters when no rainbow ingredient is set: two null pointers would compare
        // equal and an empty beaker would show the rainbow.
        Rainbow(ingredient && ingredient == rainbowIngredientMatch.Get());
        const bool reacts = ingredient && std::ranges::any_of(playParticlesForIngredients, [&](const auto& match) {
                                return match.Get() == ingredient;
                            });
        if (!reacts) {
            if (reactionParticles) reactionParticles->Stop();
            return bubbles.Stop();
        }
        // Particles that are already emitting are left to run on when one reacting ingredient
        // follows another.
        if (reactionParticles && !reactionParticles->IsEmitting()) reactionParticles->Play();
        bubbles.Play(AudioClipName::SFX_BubblesLoop, GetEntity());
        // The ingredient cannot be null here, since reacts is true only for a non-null one.
        // Ingredients that bubble without being chemical send no event.
        if (ingredient->IsChemical())
            ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, Stats::MIXED_ANY_POTION});
    }
    void Removed() {
        Rainbow(false);
        if (reactionParticles) reactionParticles->Stop();
        bubbles.Stop();
    }
    void Rainbow(bool on) {
        if (rainbowSprite) rainbowSprite->SetActive(on);
        if (!on) return rainbowLoop.Stop();
        // A clip is drawn at each call, but while the rainbow loop is running DeviceLoop keeps the
        // first one; a new draw is heard only after the rainbow has been off.
        rainbowLoop.Play(
            engine::Random::Range(0, 2) == 0 ? AudioClipName::SFX_CookingSizzle : AudioClipName::SFX_SparklesLoop,
            GetEntity());
    }

    Ref<ItemIngredients> itemIngredients;
    Ref<engine::ParticleEmitter> reactionParticles;
    std::vector<Ref<ItemIngredientSO>> playParticlesForIngredients;
    Ref<ItemIngredientSO> rainbowIngredientMatch;
    Ref<engine::Entity> rainbowSprite;
    // Two handles, so that the bubbles can stop while the rainbow loop plays on, and the other way
    // round.
    DeviceLoop bubbles, rainbowLoop;
};

/// A plasma ball: switched on it glows softly, and strongly while it is carried or held.
class PlasmaBallController : public engine::Component {
public:
    static void Describe(engine::Type<PlasmaBallController>& type) {
        using Self = PlasmaBallController;
        type.Field("selfItem", &Self::selfItem).Wire(engine::Wiring::Parents).Required();
        type.Field("dragController", &Self::dragController).Wire(engine::Wiring::Parents).Required();
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("animController", &Self::animController).Wire(engine::Wiring::Nearby).Required();
        type.Field("deactivedAnimation", &Self::deactivedAnimation);
        type.Field("stationaryAnimation", &Self::stationaryAnimation);
        type.Field("activeAnimation", &Self::activeAnimation);
        type.Method("Glow", &Self::Glow);
    }

    /// 0 off, 1 soft, 2 strong.
    int Glow() const { return glow; }

private:
    void OnStart() override {
        // Dragging makes the ball strong only in state 1; a ball that is switched off can be
        // carried without lighting up.
        dragController->OnDraggingStarted.Add(this, [this] {
            if (stateChanger->CurrentState() == 1) Show(activeAnimation, AudioClipName::SFX_PlasmaBallStrong, 2);
        });
        stateChanger->OnClickStateChanged.Add(this, [this](int state, bool) { Apply(state); });
        selfItem->OnItemPlaced.Add(this, [this](const PlacementReactionData&) { PlacedPose(); });
        // Sets animation, glow and sound for the state the ball starts in, as the click listener
        // hears only later changes.
        Apply(stateChanger->CurrentState());
    }
    void OnDisable() override { StopSound(); }

    // State 0 is handled here in full; other states go on to PlacedPose, which picks soft or
    // strong from where the ball is.
    void Apply(int state) {
        if (state != 0) return PlacedPose();
        animController->SetAnimation(deactivedAnimation, 0).SetLoop();
        glow = 0;
        StopSound();
    }

    void PlacedPose() {
        // Placement events reach this method in any state, so the state is read again. A ball put
        // down while off is only silenced, which does nothing if no loop is running.
        if (stateChanger->CurrentState() != 1) return StopSound();
        const ItemsContainer* container = selfItem->GetOrderController().CurrentContainer();
        // A hand counts as a container whose entity has a HandPlacement, so a ball resting in a
        // hand stays strong after the drag ends, while one put on a shelf turns soft.
        const bool held =
            selfItem->IsDragging() || (container && container->GetEntity().GetComponent<HandPlacement>() != nullptr);
        if (held) return Show(activeAnimation, AudioClipName::SFX_PlasmaBallStrong, 2);
        Show(stationaryAnimation, AudioClipName::SFX_PlasmaBallWeak, 1);
    }

    // Animation and glow are set at each call, but the sound changes only with the clip. Lifting a
    // resting ball takes glow from 1 to 2 and swaps the weak loop for the strong one; passing it
    // from the drag into a hand keeps glow at 2 and the strong loop unbroken.
    void Show(const std::string& animation, AudioClipName clip, int level) {
        animController->SetAnimation(animation, 0).SetLoop();
        glow = level;
        if (currentAudioClip == clip) return;
        StopSound();
        audioSourceId = SoundManager::PlaySoundSpatial(clip, GetEntity()).SetLoop().Id();
        currentAudioClip = clip;
    }
    void StopSound() {
        if (!audioSourceId.empty()) SoundManager::StopSound(std::exchange(audioSourceId, ""), 0.5f);
        // The clip is forgotten along with the handle. If it were kept, switching the ball off and
        // on again would make Show take the loop for a running one and stay silent.
        currentAudioClip = AudioClipName::None;
    }

    Ref<ItemDraggable> selfItem;
    Ref<DragControllerBase> dragController;
    Ref<ClickActionStateChanger> stateChanger;
    Ref<AnimationsController> animController;
    std::string deactivedAnimation = "off", stationaryAnimation = "weak", activeAnimation = "strong";
    std::string audioSourceId;
    // Names the clip of the loop held in audioSourceId, or None when there is none; Show and
    // StopSound change the two together.
    AudioClipName currentAudioClip = AudioClipName::None;
    int glow = 0;
};

/// A picture frame on the classroom wall that lights up for a moment at a tap.
class ScienceWallFrameController : public engine::Component {
public:
    static void Describe(engine::Type<ScienceWallFrameController>& type) {
        using Self = ScienceWallFrameController;
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("offVisual", &Self::offVisual).Required();
        type.Field("onVisual", &Self::onVisual).Required();
        type.Field("onDuration", &Self::onDuration);
    }

private:
    void OnStart() override {
        onVisual->SetActive(false);
        clickHandler->OnClick.Add(this, [this] {
            // A new tap drops the running countdown, so the light lasts the full onDuration from
            // the last tap. With the default of 2, taps at 0 and 1.5 turn it off at 3.5; without
            // the cancel, the first countdown would darken it at 2.
            pending.Cancel();
            onVisual->SetActive(true);
            offVisual->SetActive(false);
            pending = engine::Tween::Delay(this, onDuration, [this] {
                onVisual->SetActive(false);
                offVisual->SetActive(true);
            });
        });
    }

    Ref<ClickHandler> clickHandler;
    Ref<engine::Entity> offVisual, onVisual;
    float onDuration = 2;
    engine::Tween pending;
};

/// A kit that a tap takes apart into its pieces.
class ScienceDisconnectController : public engine::Component {
public:
    static void Describe(engine::Type<ScienceDisconnectController>& type) {
        using Self = ScienceDisconnectController;
        type.Field("selfItem", &Self::selfItem).Wire(engine::Wiring::Parents).Required();
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("onDisconnectSpawnItems", &Self::onDisconnectSpawnItems).Required();
        type.Field("spawnOriginInfo", &Self::spawnOriginInfo);
        type.Field("spawnTargetInfo", &Self::spawnTargetInfo);
    }

private:
    void OnStart() override { clickHandler->OnClick.Add(this, &ScienceDisconnectController::Disconnect); }

    void Disconnect() {
        // The kit is disabled first and destroyed last, because its position is still needed for
        // placing the parts.
        selfItem->SetDisableState(ItemDisableType::DisableObject);
        const engine::Vec2 at(selfItem->Position());
        // The origin is asked for once, so all parts come out of the same point, while the target
        // is asked for again for each part and can differ between them.
        const engine::Vec2 origin = spawnOriginInfo.GetPos(at);
        std::vector<ItemDraggable*> parts;
        for (const ItemDraggable::Template& part : onDisconnectSpawnItems) {
            ItemDraggable& spawned =
                ItemDraggable::InstantiateItemAtTargetPos(part, origin, spawnTargetInfo.GetPos(at));
            // Keeps a part from being used while the others are still being spawned; the loop
            // below lifts this for all of them.
            spawned.SetDisableState(ItemDisableType::DisableInteractions);
            parts.push_back(&spawned);
        }
        // The parts come to life together, once the last one is out, and the kit is gone for good.
        for (ItemDraggable* part : parts) part->EnableItem();
        // This comes last because the kit is found among this component's parents, so the
        // component may go with it; nothing after this line touches a member.
        selfItem->DestroyItem();
    }

    Ref<ItemDraggable> selfItem;
    Ref<ClickHandler> clickHandler;
    std::vector<ItemDraggable::Template> onDisconnectSpawnItems;
    SpawnAreaInfo spawnOriginInfo, spawnTargetInfo;
};

ENGINE_REGISTER(FoodExperimentController);
ENGINE_REGISTER(ChemicalReactionController);
ENGINE_REGISTER(PlasmaBallController);
ENGINE_REGISTER(ScienceWallFrameController);
ENGINE_REGISTER(ScienceDisconnectController);

}  // namespace rozized
