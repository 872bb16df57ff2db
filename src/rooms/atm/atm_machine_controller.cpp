/*
 * Keeps the balance of a cash machine in step with its saved value, its note dispenser and its
 * screen. Spawned notes and swallowed money both end in ChangeBalance, which saves the new amount,
 * blocks or frees the dispenser and shows the number. After a delay the screen goes back to its
 * channel clips, which follow one another until something else is shown. The second class is
 * independent of the balance: it ties food to a hand, lets the hand pull it in, and destroys it
 * once the hand is hidden.
 */
#include "actions/markers/marker_actions.h"
#include "actions/spawn/click_action_spawn.h"
#include "actions/world/action_appear.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/motion/position_recorder.h"
#include "items/model/click_handler.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "platform/ui/ui_label.h"
#include "services/storage/saved_data.h"

namespace rozized {

using engine::Ref;

/// The cash machine: hands out notes while money is left, takes notes and coins in, and shows the balance when a
/// card goes in or out. The balance outlives the game.
class ATMMachineController : public engine::Component {
public:
    // The balance used when nothing has been saved under the key below.
    static constexpr int DEFAULT_MONEY_AMOUNT = 10;
    // The key of the saved balance. With another key, balances saved so far are no longer found
    // and machines start from the default again.
    static constexpr const char* CARD_MONEY_AMOUNT = "atm_money_amount";
    // How long the balance stays on the screen before the channel clips come back.
    static constexpr float RANDOMIZE_VIEW_DELAY_DURATION = 3.0f;
    static constexpr const char* ATM_SCREEN_COIN_ANIM_NAME = "atm_screen_channel_01";
    static constexpr const char* ATM_SCREEN_CARD_ANIM_NAME = "atm_screen_channel_02";
    static constexpr const char* ATM_SCREEN_NO_MONEY_ANIM_NAME = "atm_screen_no_money";
    static constexpr const char* ATM_SCREEN_ERROR_ANIM_NAME = "atm_screen_error";

    static void Describe(engine::Type<ATMMachineController>& type) {
        using Self = ATMMachineController;
        type.Field("cashSpawnAction", &Self::cashSpawnAction).Required();
        type.Field("cashSpawnClickHandler", &Self::cashSpawnClickHandler).Required();
        type.Field("destroyCashContainer", &Self::destroyCashContainer).Required();
        type.Field("creditCardPlacementContainer", &Self::creditCardPlacementContainer).Required();
        type.Field("atmScreenAnimController", &Self::atmScreenAnimController).Required();
        type.Field("moneyAmountText", &Self::moneyAmountText).Required();
        type.Field("colorHasBalance", &Self::colorHasBalance);
        type.Field("colorEmptyBalance", &Self::colorEmptyBalance);
        type.Field("objectMoveAnim", &Self::objectMoveAnim).Required();
        type.Method("Balance", &Self::Balance);
        type.Method("UpdateClickActionSpawn", &Self::UpdateClickActionSpawn);
        type.Method("CancelRandomizedView", &Self::CancelRandomizedView);
    }

    int Balance() const { return currentMoneyAmount; }

    // The block on the spawn action also serves as the sign of an empty machine: OnTrySpawnCash
    // reads it to choose the no-money clip. It must therefore be refreshed after each change of
    // the amount.
    void UpdateClickActionSpawn() { cashSpawnAction->SetBlockInteraction(currentMoneyAmount <= 0); }

    // Cancels the waiting return to the channel clips and empties the animation track. The balance
    // label is left as it is.
    void CancelRandomizedView() {
        pending.Cancel();
        atmScreenAnimController->SetEmptyAnimation(0, 0.25f);
    }

private:
    void OnCreate() override {
        creditCardPlacementContainer->OnItemPlaced.Add(this, &ATMMachineController::OnCardPlacementChange);
        creditCardPlacementContainer->OnItemRemoved.Add(this, &ATMMachineController::OnCardPlacementChange);
        destroyCashContainer->OnItemPlaced.Add(this, &ATMMachineController::OnCashAdded);
        // Each spawned note costs 1, whatever the note itself is worth when it is put back in.
        cashSpawnAction->OnItemSpawnAction.Add(this, [this](ItemDraggable&) { ChangeBalance(-1); });
        // This click arrives with money left as well; OnTrySpawnCash then leaves at once and the
        // spawn action does the work.
        cashSpawnClickHandler->OnClick.Add(this, &ATMMachineController::OnTrySpawnCash);
    }

    void OnStart() override {
        // Loaded before the calls below, since the block, the text and its colour are all worked
        // out from this amount.
        currentMoneyAmount = SavedData::GetInt(CARD_MONEY_AMOUNT, DEFAULT_MONEY_AMOUNT);
        UpdateClickActionSpawn();
        RefreshText();
        RandomizeView();
    }

    void RefreshText() {
        moneyAmountText->SetText(std::to_string(currentMoneyAmount));
        moneyAmountText->SetColor(currentMoneyAmount > 0 ? colorHasBalance : colorEmptyBalance);
    }

    void RandomizeView() {
        moneyAmountText->GetEntity().SetActive(false);
        const bool card = creditCardPlacementContainer->HasItemsInside();
        // With a card inside, the roll is skipped and the coin clip is chosen. Without one, a roll
        // of 1 gives the card clip and another roll the coin clip.
        const char* clip =
            !card && engine::Random::Range(1, 3) == 1 ? ATM_SCREEN_CARD_ANIM_NAME : ATM_SCREEN_COIN_ANIM_NAME;
        // Each finished clip starts the choice anew, so the channels keep changing without a
        // timer.
        atmScreenAnimController->SetAnimation(clip, 0).SetOnComplete(this, [this] { RandomizeView(); });
    }

    // Swaps the clips for the number and starts the delay afresh. A card put in at time 0 and
    // taken out at 2 keeps the balance up until 5, because the first delay, due at 3, is
    // cancelled.
    void ShowBalance() {
        atmScreenAnimController->SetEmptyAnimation(0, 0.25f);
        moneyAmountText->GetEntity().SetActive(true);
        pending.Cancel();
        pending = engine::Tween::Delay(this, RANDOMIZE_VIEW_DELAY_DURATION, [this] { RandomizeView(); });
    }

    void OnCardPlacementChange(ItemBase&) { ShowBalance(); }

    void OnTrySpawnCash() {
        // An unblocked spawn action means there is money, and the click needs no answer from the
        // screen.
        if (!cashSpawnAction->BlockInteraction()) return;
        // Without this, a delay left from an earlier ShowBalance could bring the channel clips in
        // over the no-money clip.
        pending.Cancel();
        moneyAmountText->GetEntity().SetActive(false);
        atmScreenAnimController->SetAnimation(ATM_SCREEN_NO_MONEY_ANIM_NAME, 0).SetOnComplete(this, [this] {
            ShowBalance();
        });
    }

    void OnCashAdded(ItemBase& item) {
        // The pieces are held by Ref because they are used only after the animation, and one may
        // be gone by then.
        std::vector<Ref<ItemBase>> money;
        for (ItemBase* piece : item.GetItemStackOfType<ActionMoneyProvider>()) money.emplace_back(piece);
        objectMoveAnim->AnimateToTarget([this, money] {
            int sum = 0;
            for (const Ref<ItemBase>& piece : money) {
                if (!piece) continue;
                // The amount is read before the piece is destroyed. Pieces worth 1 and 5 add up to
                // a single change of 6, so the balance is saved and shown once.
                if (auto* provider = piece->GetActionOfType<ActionMoneyProvider>()) sum += provider->MoneyAmount();
                piece->DestroyItem();
            }
            // Puts the moving part back to its start, ready for the next deposit.
            objectMoveAnim->SetToInitial();
            ChangeBalance(sum);
        });
    }

    // Takes notes out with a negative amount and puts money in with a positive one. Going from 1
    // by -1 gives 0: the dispenser is blocked, the text turns to the empty colour, and the next
    // click plays the no-money clip.
    void ChangeBalance(int amount) {
        currentMoneyAmount += amount;
        // With the location's records: the note that was taken or the money that went in is in them.
        SavedData::SetInt(CARD_MONEY_AMOUNT, currentMoneyAmount, SavedData::WithRecords);
        UpdateClickActionSpawn();
        RefreshText();
        ShowBalance();
    }

    Ref<ClickActionSpawn> cashSpawnAction;
    Ref<ClickHandler> cashSpawnClickHandler;
    Ref<ItemsContainer> destroyCashContainer, creditCardPlacementContainer;
    Ref<AnimationsController> atmScreenAnimController;
    Ref<engine::UiLabel> moneyAmountText;
    engine::Color colorHasBalance{0.34f, 0.65f, 0.36f, 1};
    engine::Color colorEmptyBalance{0.82f, 0.31f, 0.28f, 1};
    Ref<PositionRecorder> objectMoveAnim;

    int currentMoneyAmount = 0;
    // The one waiting return to the channel clips. ShowBalance cancels it before setting a new
    // one, so two never run side by side.
    engine::Tween pending;
};

/// A hand comes out of the cash machine for food held to it, and pulls the food in.
class ATMFoodSecretController : public engine::Component {
public:
    static void Describe(engine::Type<ATMFoodSecretController>& type) {
        type.Field("container", &ATMFoodSecretController::container).Required();
        type.Field("actionAppear", &ATMFoodSecretController::actionAppear).Required();
        type.Field("handTransform", &ATMFoodSecretController::handTransform).Required();
    }

private:
    void OnCreate() override {
        // The hand is blocked from the moment the food starts to settle until it has been pulled
        // in, and the food can't be used meanwhile. The unblocking is in the callback in
        // OnItemPlaced.
        container->OnItemPlacementStart.Add(this, [this](ItemBase& item, bool) {
            actionAppear->SetBlockInteraction(true);
            item.SetDisableState(ItemDisableType::DisableBoth);
        });
        container->OnItemPlaced.Add(this, &ATMFoodSecretController::OnItemPlaced);
    }

    void OnItemPlaced(ItemBase& item) {
        // Items stacked on the food are dropped first, so they are not carried off and destroyed
        // with it.
        item.DropStackedItems();
        // As a child of the hand, the food moves along with it while it hides.
        item.GetEntity().SetParent(handTransform);
        const Ref<ItemBase> food(&item);
        actionAppear->HideObject([this, food] {
            // The food may have gone while the hand was hiding. The hand is unblocked either way,
            // or it would stay blocked for the next piece.
            if (food) food->DestroyItem();
            actionAppear->SetBlockInteraction(false);
        });
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::GAVE_FOOD_TO_ATM}, 5, 25);
    }

    Ref<ItemsContainer> container;
    Ref<ActionAppear> actionAppear;
    Ref<engine::Entity> handTransform;
};

ENGINE_REGISTER(ATMMachineController);
ENGINE_REGISTER(ATMFoodSecretController);

}  // namespace rozized
