/*
 * Spawns room objects from templates, drives them with taps, drops, container changes and loaded
 * records, and reads back what they show, save and report. The helpers find controllers by class
 * name and read their members by name, so a renamed class or member fails when the test runs and
 * not when it is built. Acts take effect over time, so frames or seconds are run between an act
 * and its check. Where a test stands for a restore, the items go in before the first frame is run,
 * and that order must be kept.
 */
#include "actions/tap/click_action_state_changer.h"
#include "actions/tap/state_changer_kinds.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/animation/animations_controller.h"
#include "items/model/click_handler.h"
#include "platform/render/sprite_renderer.h"
#include "rooms/bins/trash_bin_controller.h"
#include "rooms/locks/lock_controller.h"
#include "save/components/savable_component.h"
#include "services/storage/saved_data.h"
#include "support/avatar_test.h"

namespace rozized {
namespace {

using namespace engine;

/// The component of that class at or below the entity; these rooms' controllers have no header of their own.
Component& ByClass(const Entity& entity, std::string_view name) {
    // Inactive children are searched too, and the first match wins, so an entity with two
    // components of one class yields only the earlier.
    for (Component* component : entity.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->GetType().name == name) return *component;
    }
    // Throwing lets the callers take a plain reference without a null check; the test then fails
    // with the names in its message.
    throw std::runtime_error(fmt::format("{} has no {}", entity.Name(), name));
}

ISavableComponent& Saved(const Entity& entity, std::string_view name) {
    // A cast to a reference throws when the component is not savable, so a wrong class name cannot
    // pass unnoticed.
    return dynamic_cast<ISavableComponent&>(ByClass(entity, name));
}

// Both unwraps insist on a value: the member has to exist and has to hold a number.
int IntOf(Component& component, std::string_view member) {
    return static_cast<int>(ReadMember(component, member).value().AsInt().value());
}

bool BoolOf(Component& component, std::string_view member) {
    return ReadMember(component, member).value().AsBool().value();
}

// Goes straight to the handler, with no pointer position involved. The part must exist and carry a
// ClickHandler, as neither lookup is checked.
void TapPart(const Entity& root, const char* part) {
    root.Find(part)->GetComponent<ClickHandler>()->HandleClickEvent();
}

// Walks every scene's tree from its roots, so an object counts wherever it was parented, and
// inactive roots count too.
int CountOf(const std::string& templateName) {
    int count = 0;
    // A std::function and not auto, because the lambda calls itself by name.
    std::function<void(const Entity&)> visit = [&](const Entity& entity) {
        if (entity.TemplateName() == templateName) ++count;
        for (const Entity* child : entity.Children()) visit(*child);
    };
    for (const Entity* root : Scenes::AllRoots(Inactive::Include)) visit(*root);
    return count;
}

using Checkout = ItemTest;

// The first counter is only there to learn where a carried item comes to rest; the second gets an
// item laid at that same place before its first frame.
TEST_F(Checkout, ItemsThatAlreadyRestOnABeltWhenItStartsMakeNoBeltSound) {
    // The cashier and the scanner keep fixed distances from the counter: x = -20 puts them at
    // -18.7 and -21.4. Braces are doubled because the text goes through fmt::format.
    const auto counter = [](float x) -> Entity& {
        return Spawn(fmt::format(R"(
children:
  Checkout: {{extends: MarketCheckoutCounter, position: [{0}, -8.6], cashier: Cashier/Spot, register: Scanner}}
  Cashier: {{extends: MarketCashierSpot, position: [{1}, -6.1]}}
  Scanner: {{extends: MarketCashRegister, position: [{2}, -4.5]}}
)",
                                 x, x + 1.3f, x - 1.4f));
    };
    Spawn("extends: SoundService");
    const auto belt = [](Entity& room) -> Entity& { return *room.Find("Checkout")->Find("LeftBelt"); };
    const auto container = [&](Entity& room) { return belt(room).GetComponent<ItemsContainer>(); };
    Entity& first = counter(-20);
    RunFrames();
    ItemDraggable& carried = Item({-24, -8});
    container(first)->AddItem(carried);
    RunFrames(3);
    EXPECT_NE(belt(first).Find("Sound"), nullptr) << "a belt that carries something sounds";
    RunFor(6);
    ASSERT_EQ(belt(first).Find("Sound"), nullptr);
    // Taken once the sound has gone, and relative to the belt, so that it also fits the second
    // belt, 40 units further right.
    const Vec3 rest = carried.GetEntity().Position() - belt(first).Position();

    // Back in the market, its restore lays the item there again before the belt has started.
    engine::Destroy(first);
    RunFrames();
    Entity& second = counter(20);
    ItemDraggable& restored = Item({0, 0});
    restored.GetEntity().SetPosition(belt(second).Position() + rest);
    // The flag marks the item as laid there by a load. No frame may run between the spawn and this
    // call, or the belt would have started empty.
    container(second)->AddItem(restored, true);
    // Looked at after each frame, since a sound that began and ended within the ten would slip
    // past a single check at the end.
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        EXPECT_EQ(belt(second).Find("Sound"), nullptr) << frame;
    }
    EXPECT_TRUE(IsAt(restored, Vec2(belt(second).Position() + rest)));
}

// Each test begins with the avatar away from the checkout and an item in either hand; dropping the
// avatar on the cashier's spot is what sets the checkout going.
class Cashier : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        Entity& room = Spawn(R"(
children:
  Checkout: {extends: MarketCheckoutCounter, position: [0, -8.6], cashier: Cashier/Spot, register: Scanner}
  Cashier: {extends: MarketCashierSpot, position: [1.3, -6.1]}
  Scanner: {extends: MarketCashRegister, position: [-1.4, -4.5]}
)");
        spot = room.Find("Cashier")->Find("Spot")->GetComponent<ItemsContainer>();
        farBelt = room.Find("Checkout")->Find("LeftBelt")->GetComponent<ItemsContainer>();
        RunFrames();
        left = &Item({-8, -9});
        right = &Item({-12, -9});
        Hands().AddItemToHand(*left, AnimatedBodyPart::LeftArm);
        Hands().AddItemToHand(*right, AnimatedBodyPart::RightArm);
        Settle();
    }

    /// A save writes an item into the container it names, which must list it.
    static testing::AssertionResult IsListedWhereItSays(const ItemBase& item) {
        // An item that names no container passes. Only a container that is named but does not list
        // the item is a mismatch.
        const ItemsContainer* container = item.GetParentContainer();
        if (!container || container->Contains(item)) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << item.Name() << " names " << container->GetEntity().Path() << ", which does not list it";
    }

    Ref<ItemsContainer> spot, farBelt;
    Ref<ItemDraggable> left, right;
};

TEST_F(Cashier, WhatTheAvatarHoldsIsCheckedOutAndStaysListedByItsHandUntilThen) {
    Drop(*avatar, {1.3f, -5});
    ASSERT_TRUE(spot->Contains(*avatar));
    RunFrames(2);
    // One at a time: the other waits in a hand.
    EXPECT_TRUE(IsListedWhereItSays(*left));
    EXPECT_TRUE(IsListedWhereItSays(*right));
    EXPECT_EQ(Hands().GetHeldItems().size(), 2);
    // Long enough for both rounds, one after the other; the items then lie on the far belt and the
    // hands are empty.
    RunFor(8);
    EXPECT_TRUE(farBelt->Contains(*left));
    EXPECT_TRUE(farBelt->Contains(*right));
    EXPECT_TRUE(Hands().GetHeldItems().empty());
}

TEST_F(Cashier, TakenAwayInMidRoundTheAvatarStillHoldsWhatWasWaiting) {
    Drop(*avatar, {1.3f, -5});
    ASSERT_TRUE(spot->Contains(*avatar));
    // Stops within the first round: the right hand's item has been taken by then, while the left
    // hand's still waits.
    RunFor(0.3f);
    Drag(*avatar, {-10, -6});
    ASSERT_FALSE(spot->Contains(*avatar));
    // The item in the cashier's round is left in the world; the one that waited is still held.
    EXPECT_TRUE(IsListedWhereItSays(*left));
    EXPECT_TRUE(IsListedWhereItSays(*right));
    EXPECT_THAT(Hands().GetHeldItems(), testing::ElementsAre(left.Get()));
    // And let go of as any held item is.
    Hands().DropHeldItems();
    Settle();
    EXPECT_TRUE(IsListedWhereItSays(*left));
    // Where the item ends up is left open; it only must not name a hand that has let go of it.
    EXPECT_NE(left->GetParentContainer(), &Hands().LeftHandContainer());
    EXPECT_NE(left->GetParentContainer(), &Hands().RightHandContainer());
}

using Tree = ItemTest;

TEST_F(Tree, RestoredSwingsShowTheDoorAtRestAndWhatIsInTheHollowStaysBlocked) {
    Entity& tree = Spawn("{extends: CafeTree, position: [0, -4.5]}");
    // By default an item goes in as a load would put it. Passing false makes it a placement during
    // play, which is what sets off the opening animation below.
    const auto into = [&](const char* part, ItemBase& item, bool atLoad = true) {
        tree.Find(part)->GetComponentInChildren<ItemsContainer>(Inactive::Include)->AddItem(item, atLoad);
    };
    // As the café's restore puts them, before anything has started: two swings of three, and the hollow.
    ItemDraggable& hidden = Item({12, -8});
    into("LeftSwing", Item({-12, -8}));
    into("MiddleSwing", Item({-16, -8}));
    into("Hollow", hidden);
    RunFrames(2);
    auto& animations = *tree.GetComponentInChildren<AnimationsController>(Inactive::Include);
    EXPECT_EQ(animations.GetAnimationName(1), "01_idle_closed") << "no rattle at load";
    // Blocked in both ways that the disable type knows, although the hidden item was added like
    // the ones on the swings.
    EXPECT_EQ(hidden.GetDisableState().current, ItemDisableType::DisableBoth);
    EXPECT_FALSE(BoolOf(ByClass(tree, "TreeController"), "IsOpen"));

    ItemDraggable& third = Item({16, -8});
    // The third swing completes the set, and this time during play, so the door must open visibly
    // and not just appear open.
    into("RightSwing", third, false);
    RunFor(0.1f);
    EXPECT_EQ(animations.GetAnimationName(1), "01_open");
    // Lets the opening animation run out; the hidden item is expected to be free once the door
    // idles open.
    RunFor(3);
    EXPECT_EQ(animations.GetAnimationName(1), "01_idle_open");
    EXPECT_EQ(hidden.GetDisableState().current, ItemDisableType::None);
}

using Closet = ItemTest;

TEST_F(Closet, ASavedPageThatTheClosetLacksOpensTheFirst) {
    Entity& closet = Spawn("{extends: StudioStorageCloset, position: [0, -4.5]}");
    RunFrames();
    Component& controller = ByClass(closet, "StorageClosetController");
    const struct {
        const char* record;
        // Counted from 0, with 0 to 2 being the pages that exist. Records 3 and 99999 each follow
        // a valid page other than 0, so a load that merely ignored them would leave the closet on
        // page 2 or 1 and fail.
        int page;
    } cases[] = {{R"({"activePage":2})", 2},
                 {R"({"activePage":3})", 0},
                 {R"({"activePage":-1})", 0},
                 {R"({"activePage":1})", 1},
                 {R"({"activePage":99999})", 0}};
    for (const auto& [record, page] : cases) {
        Saved(closet, "StorageClosetController").LoadComponentDataFromJSON(record);
        RunFrames();
        EXPECT_EQ(IntOf(controller, "CurrentPage"), page) << record;
        // The parts are named from 1 while pages count from 0: page 2 shows Page3 and lights Dot3,
        // and the other two must be off.
        for (int shown = 0; shown < 3; ++shown) {
            EXPECT_EQ(closet.Find(fmt::format("Page{}", shown + 1))->IsActiveSelf(), shown == page) << record;
            EXPECT_EQ(closet.Find(fmt::format("Dot{}", shown + 1))->Find("On")->IsActiveSelf(), shown == page)
                << record;
        }
    }
    // The next arrow goes on from the page that opened.
    TapPart(closet, "NextTap");
    // The last record asked for 99999 and opened page 0, so the arrow leads to 1; counting on from
    // the recorded number would not.
    EXPECT_EQ(IntOf(controller, "CurrentPage"), 1);
}

using Bin = AvatarTest;

TEST_F(Bin, AnAvatarDroppedInByItselfIsThrownBackAndStaysInSightWhileAnItemIsSwallowed) {
    auto& bin = Spawn<TrashBinController>("{extends: TrashBin, position: [8, -4.5]}");
    RunFrames();
    Drop(*avatar, {8, -1.5});
    Settle();
    EXPECT_FALSE(bin.GetItemsContainer().Contains(*avatar));
    EXPECT_TRUE(avatar->GetEntity().IsActive());
    // A scale of 1 shows that the avatar was not left shrunken.
    EXPECT_NEAR(avatar->GetEntity().LocalScale().x, 1, 1e-4);

    // The same drop point with an ordinary item: that it is swallowed proves that the avatar was
    // refused and did not simply miss the bin.
    ItemDraggable& cup = Item({-8, -8});
    Drop(cup, {8, -1.5});
    Settle();
    EXPECT_TRUE(bin.GetItemsContainer().Contains(cup));
    EXPECT_FALSE(cup.GetEntity().IsActive());
}

// Spawns a locked locker with its popup and counts the lock's state events, whichever state they
// report.
class Lock : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        Entity& room = Spawn(R"(
children:
  LockPopup: {extends: DigitLockPopup}
  Locker: {extends: SchoolLockedLocker, position: [0, -4.5]}
)");
        lock = room.Find("Locker")->GetComponent<LockController>();
        // Added before the first frame, so an event raised while the lock starts would be counted
        // too.
        lock->OnLockStateChange.Add(lock.Get(), [this](bool) { ++changes; });
        RunFrames();
    }
    bool Shows(const char* visual) const { return lock->GetEntity().Find("Padlock")->Find(visual)->IsActiveSelf(); }

    Ref<LockController> lock;
    int changes = 0;
};

TEST_F(Lock, ALoadedRecordShowsItsStateAtOnceAndDigitsThatDoNotFitTheWheelsCountAsNone) {
    ASSERT_TRUE(Shows("Shut"));
    lock->LoadComponentDataFromJSON(R"({"isLocked":false,"lastWrittenCode":"274"})");
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_TRUE(Shows("Open"));
    EXPECT_FALSE(Shows("Shut"));
    EXPECT_EQ(lock->LastWrittenCode(), "274");
    // Two codes have the wrong length. The other three have three characters but not three digits,
    // and "-12" and " 27" could even pass as numbers, so neither a length check nor a number parse
    // is enough. The first of them also follows a valid "274", which must be cleared and not kept.
    for (const char* code : {"27", "2745", "2a4", "-12", " 27"}) {
        lock->LoadComponentDataFromJSON(fmt::format(R"({{"isLocked":true,"lastWrittenCode":"{}"}})", code));
        EXPECT_EQ(lock->LastWrittenCode(), "") << code;
        EXPECT_TRUE(Shows("Shut"));
        EXPECT_FALSE(Shows("Open"));
    }
    // The loads above unlocked the lock and locked it again, so a load that raised events would
    // have been counted.
    EXPECT_EQ(changes, 0) << "a load raises no event";

    // With no digits left, the popup draws wheels of its own, as at the first opening.
    TapPart(lock->GetEntity(), "PadlockTap");
    RunFrames();
    EXPECT_EQ(lock->LastWrittenCode().size(), 3u);
    EXPECT_NE(lock->LastWrittenCode(), "274");
}

using Display = ItemTest;

// Lever state 1 is down and 0 is up. Both start down here, so the display begins with its door
// open, as after a restore.
TEST_F(Display, TheDoorIsOpenExactlyWhileBothLeversAreDownAndARepeatedReportChangesNothing) {
    Entity& display = Spawn(R"(
extends: MarketFastFoodDisplay
position: [0, -4.5]
children:
  LeftLever: {ClickActionStateChanger: {currentState: 1}}
  RightLever: {ClickActionStateChanger: {currentState: 1}}
)");
    ItemDraggable& hidden = Item({0, -4});
    display.Find("Secret")->GetComponentInChildren<ItemsContainer>(Inactive::Include)->AddItem(hidden, true);
    RunFrames(2);
    Component& controller = ByClass(display, "FastFoodDisplayController");
    auto& left = *display.Find("LeftLever")->GetComponent<ClickActionStateChanger>();
    auto& right = *display.Find("RightLever")->GetComponent<ClickActionStateChanger>();
    ASSERT_TRUE(BoolOf(controller, "IsDoorOpen"));
    EXPECT_EQ(hidden.GetDisableState().current, ItemDisableType::None) << "the start leaves an open door's contents";
    // A door that is open from the start is no discovery; the event waits until the levers open
    // it.
    EXPECT_FALSE(ZentBeaconWrapper::WasOnceEventSent("found_security_key"));

    // Both levers are at 1 already, so this reports a state that has not changed.
    left.SetClickState(1, false);
    right.SetClickState(1, false);
    RunFor(1);
    EXPECT_TRUE(BoolOf(controller, "IsDoorOpen"));
    EXPECT_EQ(hidden.GetDisableState().current, ItemDisableType::None);

    left.SetClickState(0, true);
    RunFor(1);
    EXPECT_FALSE(BoolOf(controller, "IsDoorOpen"));
    EXPECT_EQ(hidden.GetDisableState().current, ItemDisableType::DisableBoth);
    // The levers swap, so that each has been the only one down: first the right, now the left. The
    // door stays shut both times, which rules out that one of them decides alone.
    right.SetClickState(0, true);
    left.SetClickState(1, true);
    RunFor(1);
    EXPECT_FALSE(BoolOf(controller, "IsDoorOpen"));
    right.SetClickState(1, true);
    RunFor(1);
    EXPECT_TRUE(BoolOf(controller, "IsDoorOpen"));
    EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent("found_security_key"));
}

using Panel = ItemTest;

// Switch state 0 is off, which dims the room to the effect's alpha of 0.4; state 1 is on and
// clears it to 0.
TEST_F(Panel, ARestoredSwitchDimsAtOnceAndOneThePlayerTurnsFadesAtTheDimmersPace) {
    Entity& room = Spawn(R"(
children:
  Dimmer: {SpriteRenderer: {color: "#00000000"}, FadeEffect: {fadeInAlpha: 0.4, animationDuration: 1}}
  Panel:
    extends: FreezerElectricalPanel
    position: [0, -4.5]
    ElectricalPanelController: {fadeOffEffects: [/Dimmer]}
    children: {Tap: {ClickActionObjectChanger: {currentState: 0}}}
)");
    const auto alpha = [&] { return room.Find("Dimmer")->GetComponent<SpriteRenderer>()->GetColor().a; };
    RunFrames(2);
    EXPECT_NEAR(alpha(), 0.4f, 1e-4) << "restored off: dim at once";
    // Being restored as off is not the same as being turned off, so nothing is reported yet.
    EXPECT_FALSE(ZentBeaconWrapper::WasOnceEventSent("turned_off_freezer_area"));

    auto& changer = *room.Find("Panel")->Find("Tap")->GetComponent<ClickActionObjectChanger>();
    changer.SetClickState(1, true);
    // The way from 0.4 to 0 takes 0.4 of the dimmer's second.
    RunFor(0.2f);
    // Halfway through, the alpha has to lie between the ends: a jump would already be at 0, and a
    // fade that had not begun would still be at 0.4.
    EXPECT_GT(alpha(), 0.01f);
    EXPECT_LT(alpha(), 0.39f);
    RunFor(0.6f);
    EXPECT_NEAR(alpha(), 0, 1e-4);
    changer.SetClickState(0, true);
    // More than the dimmer's full second, so the fade is over whatever part of it the way back to
    // 0.4 takes.
    RunFor(1.2f);
    EXPECT_NEAR(alpha(), 0.4f, 1e-4);
    EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent("turned_off_freezer_area"));
}

using Mannequin = ItemTest;

TEST_F(Mannequin, TheCardCountsAsGivenOnceItExistsSoThatLeavingBeforeThenDoesNotLoseIt) {
    // The saved value outlives the entity, so it is what a mannequin spawned later goes by.
    constexpr const char* kKey = "spawned_card_from_mannequin";
    constexpr const char* kCard = "I_5026_2_CardBeard";
    Entity* mannequin = &Spawn("{extends: StudioMannequin, position: [0, -4.5]}");
    RunFrames();
    TapPart(*mannequin, "WigTap");
    RunFor(0.1f);
    // The tap has been taken but the card does not exist yet, so nothing may be recorded;
    // otherwise a player who left now would never get it.
    EXPECT_EQ(SavedData::GetInt(kKey), 0);
    engine::Destroy(*mannequin);
    // Gives a card that was still on its way the time to turn up, which it must not do without its
    // mannequin.
    RunFor(1);
    EXPECT_EQ(CountOf(kCard), 0);
    EXPECT_FALSE(ZentBeaconWrapper::WasOnceEventSent("main_area_found_beard_card"));

    // Back again: the wig still has its card, and taps while it is on its way make no second one.
    mannequin = &Spawn("{extends: StudioMannequin, position: [0, -4.5]}");
    RunFrames();
    TapPart(*mannequin, "WigTap");
    RunFor(0.1f);
    TapPart(*mannequin, "WigTap");
    RunFor(0.3f);
    TapPart(*mannequin, "WigTap");
    RunFor(2);
    EXPECT_EQ(CountOf(kCard), 1);
    EXPECT_EQ(SavedData::GetInt(kKey), 1);
    EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent("main_area_found_beard_card"));
    // This tap comes after the card exists, unlike the earlier ones, and is refused because it has
    // been given.
    TapPart(*mannequin, "WigTap");
    RunFor(2);
    EXPECT_EQ(CountOf(kCard), 1);
}

}  // namespace
}  // namespace rozized
