/*
 * Drives kitchen and vending machines, and the extra pictures on food. Events from clicks,
 * switches, containers and ingredients come in, and the handlers change items or containers and
 * show the result through animations, particles, light and sound. The juice machine and the
 * microwave wait on a tween that also serves as their busy flag, the oven and the hob take their
 * switch handling from CookingSwitchBase, and the coffee machine keeps its fill level in the save.
 * Switch handlers are told whether the player clicked, which keeps showing a restored state apart
 * from acting on a press.
 */
#include "actions/food/action_cook.h"
#include "actions/food/food_containers.h"
#include "actions/food/item_ingredients.h"
#include "actions/food/topping_receivers.h"
#include "actions/food/topping_so.h"
#include "actions/food/toppings_manager.h"
#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/effects/fade_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/sound/sound_manager.h"
#include "items/containers/container_actions.h"
#include "items/drag/item_draggable.h"
#include "items/effects/effects_manager.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;

/// Fruit goes into the funnel; a tap juices it into a cocktail, whose topping is that of most of what went in.
class JuiceMachineController : public engine::Component {
public:
    static constexpr int ITEMS_NEEDED_FOR_MAGIC_FLAVOR = 5;
    static constexpr const char* JUICING_START_ANIM = "00_juicing_start";
    static constexpr const char* JUICING_LOOP_ANIM = "00_juicing_loop";
    static constexpr const char* JUICING_END_ANIM = "00_juicing_end";
    static constexpr const char* IDLE_INACTIVE_ANIM = "01_idle_inactive";
    static constexpr const char* IDLE_ACTIVE_ANIM = "01_idle_active";
    static constexpr const char* GLASS_OPEN_ANIM = "02_glass_open";
    static constexpr const char* GLASS_CLOSE_ANIM = "02_glass_close";

    static void Describe(engine::Type<JuiceMachineController>& type) {
        using Self = JuiceMachineController;
        type.Field("juicingDuration", &Self::juicingDuration);
        type.Field("scaleDuration", &Self::scaleDuration);
        type.Field("cupSpawnPos", &Self::cupSpawnPos).Required();
        type.Field("cupPlacementSpot", &Self::cupPlacementSpot).Required();
        type.Field("cocktailCupPrefab", &Self::cocktailCupPrefab).Required();
        type.Field("wrongItemsTopping", &Self::wrongItemsTopping).Required();
        type.Field("magicFlavorTopping", &Self::magicFlavorTopping).Required();
        type.Field("magicFlavorValidResources", &Self::magicFlavorValidResources);
        type.Field("animControl", &Self::animControl).Wire(engine::Wiring::Children).Required();
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("itemsInputContainer", &Self::itemsInputContainer).Required();
        type.Method("CollectedCount", &Self::CollectedCount);
        type.Method("IsJuicing", &Self::IsJuicing);
    }

    // Counts pieces, not drops: an item placed with two others attached adds three. The count goes
    // back to zero only when a cup is made.
    int CollectedCount() const { return static_cast<int>(items.size()); }
    bool IsJuicing() const { return juicing.IsRunning(); }

    /// The topping that most of the collected items give; of equal counts, the one that came in last wins.
    static const ToppingCocktailSO* MostFrequent(const std::vector<const ToppingCocktailSO*>& toppings) {
        // Counts stay in the order in which each topping first appeared, and the >= below hands a
        // tie to the later entry. For A, B, B, A both reach 2 and B wins, because its first
        // appearance came after that of A. An empty list gives null.
        std::vector<std::pair<const ToppingCocktailSO*, int>> counts;
        for (const ToppingCocktailSO* topping : toppings) {
            auto found = std::ranges::find(counts, topping, &std::pair<const ToppingCocktailSO*, int>::first);
            if (found == counts.end()) {
                counts.emplace_back(topping, 1);
            } else {
                ++found->second;
            }
        }
        const ToppingCocktailSO* best = nullptr;
        int bestCount = 0;
        for (const auto& [topping, count] : counts) {
            if (count >= bestCount) best = topping, bestCount = count;
        }
        return best;
    }

private:
    // The cup's spot doubles as the output: while something lies in its container, a tap starts
    // nothing and RefreshIdle leaves the animation alone.
    ItemsContainer& Output() const { return *cupPlacementSpot->Container(); }

    void OnCreate() override {
        itemsInputContainer->OnItemPlaced.Add(WhileEnabled(this), &JuiceMachineController::OnItemPlaced);
        Output().OnItemRemoved.Add(WhileEnabled(this), &JuiceMachineController::OnCocktailTaken);
        clickHandler->OnClick.Add(WhileEnabled(this), &JuiceMachineController::OnClick);
    }
    void OnDisable() override {
        // Items still shrinking are destroyed now, while those already gone test false. The
        // collected lists are left alone, so once the machine is enabled again a tap can start the
        // juicing from the beginning.
        for (const Ref<ItemBase>& item : itemDestroyQueue) {
            if (item) item->DestroyItem();
        }
        itemDestroyQueue.clear();
        juicing.Cancel();
        StopSound();
    }
    void OnStart() override { RefreshIdle(); }

    void StopSound() {
        // Emptying the id along with stopping the sound makes a repeated call do nothing.
        if (!audioSourceId.empty()) SoundManager::StopSound(std::exchange(audioSourceId, ""), 0.5f);
    }

    void RefreshIdle() {
        // A standing cup or a running juicing has its own animation, which must not give way to an
        // idle one when more items are dropped in.
        if (Output().HasItemsInside() || IsJuicing()) return;
        animControl->SetAnimation(items.empty() ? IDLE_INACTIVE_ANIM : IDLE_ACTIVE_ANIM, 0).SetLoop();
    }

    void OnItemPlaced(ItemBase& item) {
        const std::vector<ItemBase*> connected = item.GetAllConnectedItems();
        // items and cocktailToppings grow together, one entry for each piece, and are cleared
        // together in MakeCup. A piece with no cocktail topping, or met while there is no
        // ToppingsManager, is entered as wrongItemsTopping instead of null.
        for (ItemBase* piece : connected) {
            items.emplace_back(piece);
            const ToppingsManager* manager = ToppingsManager::Instance();
            const ToppingCocktailSO* topping =
                manager ? manager->GetCocktailTopping({piece->ResourceCategory(), piece, nullptr}) : nullptr;
            cocktailToppings.push_back(topping ? topping : wrongItemsTopping.Get());
        }
        itemDestroyQueue.emplace_back(&item);
        // The callback runs only after the shrinking, when a piece may already be gone, so it
        // holds its own list of Refs and tests each one.
        std::vector<Ref<ItemBase>> doomed;
        for (ItemBase* piece : connected) {
            piece->SetDisableState(ItemDisableType::DisableBoth);
            doomed.emplace_back(piece);
        }
        engine::Tween::Scale(item.GetEntity(), engine::Vec3(0), scaleDuration)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([doomed] {
                for (const Ref<ItemBase>& piece : doomed) {
                    if (piece) piece->DestroyItem();
                }
            });
        RefreshIdle();
    }

    void OnClick() {
        // A tap counts only with something collected, the last cup taken and no juicing under way.
        // MakeCup, which is reached only from here, therefore has at least one topping to choose
        // from.
        if (items.empty() || Output().HasItemsInside() || IsJuicing()) return;
        animControl->SetAnimation(JUICING_START_ANIM, 0).SetOnComplete(this, [this] {
            animControl->SetAnimation(JUICING_LOOP_ANIM, 0).SetLoop();
        });
        // Items dropped in during this time still count, because MakeCup reads the lists at the
        // end.
        juicing = engine::Tween::Delay(this, juicingDuration, [this] { MakeCup(); });
        // The old sound must be stopped before its id is overwritten, or nothing would be left to
        // stop it by.
        StopSound();
        audioSourceId =
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_JuiceMachineWorking, GetEntity()).SetLoop().Id();
    }

    void MakeCup() {
        // Cleared first, so that IsJuicing is already false for whatever the placing of the cup
        // sets off.
        juicing = {};
        animControl->SetAnimation(JUICING_END_ANIM, 0);
        animControl->SetAnimation(GLASS_OPEN_ANIM, 2);
        const ToppingCocktailSO* topping = MostFrequent(cocktailToppings);
        const bool magic =
            static_cast<int>(items.size()) >= ITEMS_NEEDED_FOR_MAGIC_FLAVOR &&
            std::ranges::all_of(items, [this](const Ref<ItemBase>& item) {
                const ItemResourceSO* resource = item ? item->ResourceCategory() : nullptr;
                return resource && std::ranges::any_of(magicFlavorValidResources,
                                                       [&](const auto& valid) { return valid.Get() == resource; });
            });
        if (magic) topping = magicFlavorTopping;
        ItemDraggable& cup =
            ItemDraggable::InstantiateAndStartAction(cocktailCupPrefab, cupSpawnPos->Position(), *cupPlacementSpot);
        // Inactive children are searched too, so a receiver that is switched off in the prefab is
        // still found.
        if (auto* receiver =
                cup.GetEntity().GetComponentInChildren<ActionCocktailToppingReceive>(engine::Inactive::Include);
            receiver && topping) {
            receiver->AddTopping(*topping);
        }
        // The event follows the topping chosen, with wrongItemsTopping tested first: two pieces
        // without a topping and one fruit are reported as a bad cocktail.
        const char* stat = topping == wrongItemsTopping.Get()    ? Stats::CREATED_BAD_COCKTAIL
                           : topping == magicFlavorTopping.Get() ? Stats::CREATED_SPECIAL_COCKTAIL
                                                                 : Stats::CREATED_NORMAL_COCKTAIL;
        ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, stat});
        items.clear();
        cocktailToppings.clear();
        StopSound();
    }

    void OnCocktailTaken(ItemBase&) {
        // Taking the cup brings the idle animation back; which one depends on whether anything was
        // dropped in while the cup stood there.
        RefreshIdle();
        animControl->SetAnimation(GLASS_CLOSE_ANIM, 2);
    }

    float juicingDuration = 3;
    float scaleDuration = 0.5f;
    Ref<engine::Entity> cupSpawnPos;
    Ref<PlacementSpecificSpot> cupPlacementSpot;
    ItemDraggable::Template cocktailCupPrefab;
    Ref<ToppingCocktailSO> wrongItemsTopping, magicFlavorTopping;
    std::vector<Ref<ItemResourceSO>> magicFlavorValidResources;
    Ref<AnimationsController> animControl;
    Ref<ClickHandler> clickHandler;
    Ref<ItemsContainer> itemsInputContainer;

    std::vector<Ref<ItemBase>> items;
    std::vector<const ToppingCocktailSO*> cocktailToppings;
    std::vector<Ref<ItemBase>> itemDestroyQueue;
    engine::Tween juicing;
    std::string audioSourceId;
};

/// What the oven and the hob share: a switch whose state turns their cooking place on and off.
class CookingSwitchBase : public engine::Component {
protected:
    // Called first in the Describe of each derived class, so the fields they share are named in
    // one place.
    template <class Self>
    static void DescribeSwitch(engine::Type<Self>& type) {
        type.Field("clickStateChanger", &Self::clickStateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("cookingContainer", &Self::cookingContainer).Required();
    }

    /// The rest of a change of state; `playerClicked` false shows it at once.
    virtual void Show(bool on, bool playerClicked) = 0;

    Ref<ClickActionStateChanger> clickStateChanger;
    Ref<CookingContainer> cookingContainer;

private:
    void OnStart() override {
        clickStateChanger->OnClickStateChanged.Add(this, &CookingSwitchBase::Apply);
        // The switch may already stand on when the room opens, so its present state is applied
        // once, as a change that no player made.
        Apply(clickStateChanger->CurrentState(), false);
    }

    void Apply(int state, bool playerClicked) {
        // State 0 is off and any other value is on. The container is switched before Show, so the
        // pictures follow a change already made.
        const bool on = state != 0;
        if (on) {
            cookingContainer->EnableContainer();
        } else {
            cookingContainer->DisableContainer();
        }
        Show(on, playerClicked);
    }
};

/// The oven: cooks while it is on, with fire behind the glass and the dial's needle turned.
class OvenController : public CookingSwitchBase {
public:
    static void Describe(engine::Type<OvenController>& type) {
        using Self = OvenController;
        DescribeSwitch(type);
        type.Field("fireParticles", &Self::fireParticles);
        type.Field("arrow", &Self::arrow);
        type.Field("ovenOffAnimDuration", &Self::ovenOffAnimDuration);
        type.Field("ovenOnAnimDuration", &Self::ovenOnAnimDuration);
        type.Field("ovenOffZRotation", &Self::ovenOffZRotation);
        type.Field("ovenOnZRotation", &Self::ovenOnZRotation);
    }

private:
    friend class CookingSwitchBase;

    void Show(bool on, bool playerClicked) override {
        if (fireParticles) {
            if (on) {
                fireParticles->Play();
            } else {
                fireParticles->Stop();
                // Stop alone would let the flames already emitted live on behind the glass; Clear
                // removes them.
                fireParticles->Clear();
            }
        }
        if (!arrow) return;
        // An earlier turn has to be cancelled on both paths, or it would go on moving the needle
        // after the angle is set directly. With the defaults a tap turns the needle from 60 to -60
        // degrees in 0.5 seconds, and back in 0.3.
        needle.Cancel();
        const float angle = on ? ovenOnZRotation : ovenOffZRotation;
        if (!playerClicked) return arrow->SetLocalEulerAngles({0, 0, angle});
        needle = engine::Tween::RotateLocal(*arrow, {0, 0, angle}, on ? ovenOnAnimDuration : ovenOffAnimDuration)
                     .SetEase(engine::Ease::InOutSine);
    }

    Ref<engine::ParticleEmitter> fireParticles;
    Ref<engine::Entity> arrow;
    float ovenOffAnimDuration = 0.3f, ovenOnAnimDuration = 0.5f;
    float ovenOffZRotation = 60, ovenOnZRotation = -60;
    engine::Tween needle;
};

/// A hob: cooks while it is on, and its rings glow.
class OvenHobController : public CookingSwitchBase {
public:
    static void Describe(engine::Type<OvenHobController>& type) {
        using Self = OvenHobController;
        DescribeSwitch(type);
        type.Field("useFadeEffect", &Self::useFadeEffect);
        type.Field("hobFadeEffect", &Self::hobFadeEffect);
    }

private:
    friend class CookingSwitchBase;

    void Show(bool on, bool playerClicked) override {
        // Only the glow is skipped here; Apply has already switched the cooking container.
        if (!useFadeEffect || !hobFadeEffect) return;
        // A restored state shows at once.
        if (playerClicked) return hobFadeEffect->SetEffectActiveState(on);
        hobFadeEffect->SetEffectActiveState(on, 0.0f);
    }

    bool useFadeEffect = true;
    Ref<FadeEffect> hobFadeEffect;
};

/// The capsule toy machine: its handle turns at a tap.
class GotchaMachineController : public engine::Component {
public:
    static constexpr const char* IDLE_ANIM = "idle";
    static constexpr const char* CLICK_ANIM = "on";

    static void Describe(engine::Type<GotchaMachineController>& type) {
        type.Field("clickHandler", &GotchaMachineController::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("animControl", &GotchaMachineController::animControl).Wire(engine::Wiring::Children).Required();
    }

private:
    void OnCreate() override { clickHandler->OnClick.Add(WhileEnabled(this), &GotchaMachineController::OnClick); }
    void OnClick() {
        // There is no busy check: a tap during the turn starts the animation over, and the idle
        // loop follows once it completes.
        animControl->SetAnimation(CLICK_ANIM, 0).SetOnComplete(this, [this] {
            animControl->SetAnimation(IDLE_ANIM, 0).SetLoop();
        });
    }

    Ref<ClickHandler> clickHandler;
    Ref<AnimationsController> animControl;
};

/// The coffee machine: what goes into its grinder fills the tank, and each press of the button pours one cup of it.
class CoffeeMachineController : public engine::Component, public ISavableComponent {
public:
    struct CoffeeFillSaveData {
        static void Describe(engine::Type<CoffeeFillSaveData>& type) {
            // This string is the key in the stored record, so changing it would lose the level
            // held in existing saves.
            type.Field("<FillIndex>k__BackingField", &CoffeeFillSaveData::FillIndex);
        }
        int FillIndex = 0;
    };

    static void Describe(engine::Type<CoffeeMachineController>& type) {
        using Self = CoffeeMachineController;
        type.Field("coffeeFillContainer", &Self::coffeeFillContainer).Required();
        type.Field("coffeeParticles", &Self::coffeeParticles).Required();
        type.Field("coffeeButtonClick", &Self::coffeeButtonClick).Required();
        type.Field("coffeeFillVisuals", &Self::coffeeFillVisuals).Required();
        type.Field("grinderIngredients", &Self::grinderIngredients).Required();
        type.Method("FillIndex", &Self::FillIndex);
    }

    int FillIndex() const { return activeFillIndex; }

    void LoadComponentDataFromJSON(const std::string& json) override {
        // Tells an OnCreate that comes later not to fill the tank over the loaded level.
        saveLoaded = true;
        if (const auto record = ReadSavedState<CoffeeFillSaveData>(json)) {
            // A stored level outside the tank counts as the nearest one it has.
            activeFillIndex = std::clamp(record->FillIndex, -1, Top());
            ApplyFill();
        }
    }
    std::string GetComponentDataJSON() override { return engine::ToJson(CoffeeFillSaveData{activeFillIndex}); }
    ComponentState IsModified() override { return ComponentState::Unknown; }

private:
    // The index of a full tank. With no pictures it is -1, so full and empty are then the same.
    int Top() const { return static_cast<int>(coffeeFillVisuals.size()) - 1; }

    void OnCreate() override {
        grinderIngredients->OnIngredientAdded.Add(this, &CoffeeMachineController::OnIngredientAdded);
        coffeeButtonClick->OnClickStateChanged.Add(WhileEnabled(this), &CoffeeMachineController::OnClickStateChanged);
        if (saveLoaded) return;
        activeFillIndex = Top();
        ApplyFill();
    }
    void OnDestroy() override {
        if (grinderIngredients) grinderIngredients->OnIngredientAdded.RemoveAll(this);
    }
    // Only sets the ingredient and its colour for the start: with addedByPlayer false, the level
    // is not touched.
    void OnStart() override { OnIngredientAdded(&coffeeFillContainer->GetLiquidIngredient(), false); }

    void ApplyFill() {
        // At most one picture is shown, the one for the present level; at -1 none matches and the
        // tank looks empty.
        for (int i = 0; i <= Top(); ++i) {
            if (coffeeFillVisuals[i]) coffeeFillVisuals[i]->GetEntity().SetActive(i == activeFillIndex);
        }
        coffeeButtonClick->SetBlockInteraction(activeFillIndex < 0);
        // The ingredient in the grinder lasts as long as the tank. It is consumed when the last
        // cup is poured, and the button stays blocked until a player puts in more.
        if (activeFillIndex < 0) grinderIngredients->ConsumeIngredient();
    }

    void OnIngredientAdded(ItemIngredientSO* ingredient, bool addedByPlayer) {
        if (!ingredient) return;
        // Hidden pictures are coloured as well, since they are shown later as the level falls.
        for (const Ref<engine::SpriteRenderer>& visual : coffeeFillVisuals) {
            if (visual) visual->SetColor(ingredient->Color);
        }
        coffeeFillContainer->OverrideFillIngredient = ingredient;
        coffeeParticles->SetStartColor(ingredient->Color);
        if (!addedByPlayer) return;
        // Whatever was left, an addition by the player fills the tank to the top: with three
        // pictures, from 0 or from -1 straight to 2.
        activeFillIndex = Top();
        ApplyFill();
    }

    // Only a press pours: the state that the button shows again when the room is loaded or started pours nothing.
    void OnClickStateChanged(int state, bool playerClicked) {
        if (state != 1 || !playerClicked) return;
        activeFillIndex = std::max(activeFillIndex - 1, -1);
        ApplyFill();
    }

    Ref<LiquidFillContainer> coffeeFillContainer;
    Ref<engine::ParticleEmitter> coffeeParticles;
    Ref<ClickActionStateChanger> coffeeButtonClick;
    std::vector<Ref<engine::SpriteRenderer>> coffeeFillVisuals;
    Ref<ItemIngredients> grinderIngredients;

    // The index of the one fill picture on show, or -1 for an empty tank. With three pictures the
    // levels run 2, 1, 0, -1, so a full tank gives three cups.
    int activeFillIndex = -1;
    bool saveLoaded = false;
};

/// The microwave: closing its door on something heats it, and when the time is up it is one step more cooked.
class MicrowaveController : public engine::Component {
public:
    static void Describe(engine::Type<MicrowaveController>& type) {
        using Self = MicrowaveController;
        type.Field("heatingDuration", &Self::heatingDuration);
        type.Field("clickStateChanger", &Self::clickStateChanger).Required();
        type.Field("itemsContainer", &Self::itemsContainer).Required();
        type.Field("redLightFade", &Self::redLightFade).Required();
        type.Field("shakeEffect", &Self::shakeEffect);
        type.Field("sendAnalytics", &Self::sendAnalytics);
        type.Method("IsHeating", &Self::IsHeating);
    }

    bool IsHeating() const { return heating.IsRunning(); }

private:
    void OnStart() override {
        clickStateChanger->OnClickStateChanged.Add(this, &MicrowaveController::OnStateChanged);
        // A door found shut at the start does not begin to heat, even with food inside; this call
        // only resets the machine.
        StopHeating(false);
    }
    void OnDestroy() override {
        if (clickStateChanger) clickStateChanger->OnClickStateChanged.RemoveAll(this);
    }
    void OnDisable() override {
        // The food keeps its present cook state, because HeatingFinished will no longer run.
        heating.Cancel();
        StopSound();
    }

    void OnStateChanged(int state, bool playerClicked) {
        // State 0 is the shut door. All other cases end in StopHeating: opening the door halfway
        // through breaks off the heating and leaves the food as it was, and shutting it on nothing
        // heats nothing.
        if (state == 0 && playerClicked && !itemsContainer->GetAllItemsInside(false).empty()) return StartHeating();
        StopHeating(playerClicked);
    }

    void StartHeating() {
        redLightFade->SetEffectActiveState(true);
        if (shakeEffect) {
            // The shaking is given the length of the heating, so both end together.
            shakeEffect->SetShakeDuration(heatingDuration);
            shakeEffect->PlayShakeEffect();
        }
        // A heating that is still running is dropped, so one closing of the door advances the food
        // by one step at most.
        heating.Cancel();
        heating = engine::Tween::Delay(this, heatingDuration, [this] { HeatingFinished(); });
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_MicrowaveStart, GetEntity());
        StopSound();
        // Only the loop's id is kept, since the start sound ends by itself.
        loopSound = SoundManager::PlaySoundSpatial(AudioClipName::SFX_MicrowaveLoop, GetEntity()).SetLoop().Id();
        if (sendAnalytics) ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, Stats::USED_MICROWAVE});
    }

    /// `animate` false puts the light out at once, as when the room opens.
    void StopHeating(bool animate = true) {
        if (animate) {
            redLightFade->SetEffectActiveState(false);
        } else {
            redLightFade->SetEffectActiveState(false, 0.0f);
        }
        if (shakeEffect) shakeEffect->StopShakeEffect();
        heating.Cancel();
        StopSound();
    }

    void StopSound() {
        if (!loopSound.empty()) SoundManager::StopSound(std::exchange(loopSound, ""), 0.5f);
    }

    void HeatingFinished() {
        // The tween that has just fired is let go first, so the Cancel in StopHeating has nothing
        // to act on.
        heating = {};
        StopHeating();
        // The container is read now, not when the heating began. An item without ActionCook gets
        // the particles but no change of state.
        for (ItemBase* item : itemsContainer->GetAllItemsInside(false)) {
            if (auto* cook = item->GetActionOfType<ActionCook>()) cook->ChangeCookStateToNext(false);
            EffectsManager::SpawnHotItemParticles(*item);
        }
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_MicrowaveEnd, GetEntity());
    }

    float heatingDuration = 4;
    Ref<ClickActionStateChanger> clickStateChanger;
    Ref<ItemsContainer> itemsContainer;
    Ref<FadeEffect> redLightFade;
    Ref<ShakeEffect> shakeEffect;
    bool sendAnalytics = true;

    engine::Tween heating;
    std::string loopSound;
};

/// On a food item: extra pictures that show while it holds one of their ingredients, such as foam on a milky coffee.
class AdditionalIngredientSpritesController : public engine::Component {
public:
    // Holding any one of Ingredients is enough to show all of Visuals.
    struct CustomIngredientSprites {
        static void Describe(engine::Type<CustomIngredientSprites>& type) {
            type.Field("Ingredients", &CustomIngredientSprites::Ingredients).Required();
            type.Field("Visuals", &CustomIngredientSprites::Visuals).Required();
        }
        std::vector<Ref<ItemIngredientSO>> Ingredients;
        std::vector<Ref<engine::SpriteRenderer>> Visuals;
    };

    static void Describe(engine::Type<AdditionalIngredientSpritesController>& type) {
        using Self = AdditionalIngredientSpritesController;
        type.Field("ingredients", &Self::ingredients).Wire(engine::Wiring::Nearby).Required();
        type.Field("customIngredientSprites", &Self::customIngredientSprites).Required();
    }

private:
    void OnStart() override {
        ingredients->OnIngredientAdded.Add(this, &AdditionalIngredientSpritesController::OnIngredientChanged);
        ingredients->OnIngredientRemoved.Add(this, &AdditionalIngredientSpritesController::OnIngredientChanged);
        Refresh();
    }
    void OnDestroy() override {
        if (!ingredients) return;
        ingredients->OnIngredientAdded.RemoveAll(this);
        ingredients->OnIngredientRemoved.RemoveAll(this);
    }

    // The arguments are ignored: Refresh asks for the held ingredient anew, so adding, removing
    // and starting share one path.
    void OnIngredientChanged(ItemIngredientSO*, bool) { Refresh(); }

    void Refresh() {
        const ItemIngredientSO* held = ingredients->Ingredient();
        // Each entry switches its pictures both on and off, so a picture listed in two entries
        // follows the later one: matched by the first but not by the second, it ends up hidden.
        // With nothing held, all of them are hidden.
        for (const CustomIngredientSprites& entry : customIngredientSprites) {
            const bool show = held && std::ranges::any_of(entry.Ingredients,
                                                          [&](const auto& one) { return IdHolderSO::Same(one, held); });
            for (const Ref<engine::SpriteRenderer>& visual : entry.Visuals) {
                if (visual) visual->GetEntity().SetActive(show);
            }
        }
    }

    Ref<ItemIngredients> ingredients;
    std::vector<CustomIngredientSprites> customIngredientSprites;
};

// CookingSwitchBase is not registered: its Show is pure virtual, so only the classes derived from
// it can be created.
ENGINE_REGISTER(JuiceMachineController);
ENGINE_REGISTER(OvenController);
ENGINE_REGISTER(OvenHobController);
ENGINE_REGISTER(GotchaMachineController);
ENGINE_REGISTER(CoffeeMachineController);
ENGINE_REGISTER(MicrowaveController);
ENGINE_REGISTER(AdditionalIngredientSpritesController);

}  // namespace rozized
