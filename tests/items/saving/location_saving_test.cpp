/*
 * Plays saving and loading against real record files. A typical test enters a location, changes
 * something, leaves or is cut off, and then compares what the next entry brings back. The fixture
 * keeps the steps apart: Enter saves and then loads, Scenes::LoadNow alone stands for a game that
 * was killed, and PauseAndResume saves without leaving. Item records lie in one folder for all
 * locations, while lists and containers say where each item is, so many tests check that the two
 * agree. Others damage files or make single writes and reads fail.
 */
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "actions/spawn/click_action_spawn.h"
#include "actions/tap/click_action_state_changer.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/selection_bar/avatar_selection_manager.h"
#include "dressup/selection_bar/avatar_slot_placement.h"
#include "home/decor/home_area_item_loader.h"
#include "home/decor/home_area_savable_component.h"
#include "items/colliders/trigger_enter_component.h"
#include "items/drag/item_draggable.h"
#include "items/location/area_bounds_manager.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/saving/avatars_bar.h"
#include "items/saving/default_items_loader.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_helper.h"
#include "items/saving/savable_items_manager.h"
#include "items/saving/scene_records.h"
#include "platform/core/background.h"
#include "save/components/savable_component.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::UnorderedElementsAre;

// Portals and the move of an item take a SceneNames, so the two rooms stand in for shipped ones.
const std::string kRoom = "DazarOvovBakery";
const std::string kNextRoom = "DazarOvovStaffRoom";

// Two small rooms joined by a Hatch portal, with helpers to walk between them and to read or
// replace their record files. The first room has a Lamp with a state and a Desk with two shelves.
// By default it holds four items: loose on the floor, platter on the desk's upper shelf, held on
// the platter, and passed in the hatch. References to items and parts do not outlive Enter, which
// builds the scene again, so tests keep ids and look things up afresh.
class LocationSaving : public EngineTest {
protected:
    void SetUp() override {
        Content::Define("templates/tests/saving.yaml", R"(
name: Mug
extends: Draggable
ClickActionStateChanger: {statesCount: 5}
---
name: Platter
extends: Draggable
children: {Top: {extends: Surface, area: [-3, 0, 3, 1]}}
---
name: Hatch
extends: Furniture
SavableStaticContainer: remove
SavableStaticContainerPortal: {originalScene: DazarOvovBakery}
children: {Board: Shelf}
)");
        Content::Define("scenes/" + kRoom + ".yaml", R"(
extends: Location
children:
  Lamp: {SavableStaticItem: {}, ClickActionStateChanger: {}}
  Desk: {extends: Furniture, position: [10, -8], children: {Low: Shelf, High: {extends: Shelf, position: [0, 3]}}}
  Hatch: Hatch
)");
        Content::Define("scenes/" + kNextRoom + ".yaml", R"(
extends: Location
children:
  Hatch: {extends: Hatch, SavableStaticContainerPortal: {isFromOtherScene: true, mirrorLocalPosition: true}}
)");
        // The containers of a piece of furniture are counted from 0, so "in: 1" puts the platter
        // on High and not on Low.
        Defaults(R"(
items:
  - Mug: {id: loose, at: [3, -6], state: {ClickActionStateChanger: {stateIndex: 2}}}
furniture:
  Desk:
    - Platter: {id: platter, in: 1, holds: [Mug: {id: held, at: [1, 0.5]}]}
  Hatch:
    - Mug: {id: passed, at: [1.5, 0]}
)");
        Defaults("items: []", kNextRoom);
        EngineTest::SetUp();
    }
    // A test may write its records as plain text, to damage them.
    void TearDown() override { DataManager::isEditorMode = false; }

    // Calling this again for the same scene replaces its defaults. They are copied when a scene
    // starts, so a test sets them before the Enter that should see them.
    static void Defaults(std::string yaml, const std::string& scene = kRoom) {
        Content::Define("defaults/" + scene + ".yaml", std::move(yaml));
    }
    // Saves the location that is open, if there is one, and then loads the other. Two calls in a
    // row therefore mean save and reload, and the first call of a test saves nothing.
    static void Enter(const std::string& scene = kRoom) {
        if (auto manager = SavableItemsManager::Instance()) manager->TrySaveData(true, true);
        Scenes::LoadNow(scene);
        RunFrames();
    }
    // Expects the item to be loaded. Tests for an item that should be absent ask SavableItemLoader
    // directly.
    static SavableItem& Item(std::string_view id) { return *Ref(SavableItemLoader::GetItemByID(id)); }
    template <class T>
    static T& On(std::string_view path) {
        return *Ref(Ref(Scenes::FindEntity(path))->GetComponent<T>());
    }
    // Holds the ids of items inside containers as well as of loose ones, in no order that the
    // tests rely on.
    static std::vector<std::string> LoadedIds() {
        std::vector<std::string> ids;
        for (const SavableItem* item : SavableItemLoader::LoadedItems()) ids.push_back(item->InstanceID());
        return ids;
    }
    // The path does not name a location. Sending an item elsewhere changes which list names it,
    // and its file stays where it is.
    static std::string FileOf(std::string_view id) {
        return DataManager::GetDataPath<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS);
    }
    using Files = std::map<std::string, std::string>;
    // The journal counts as a record wherever it lies, so snapshots also show a save that was left
    // half done.
    static bool IsRecord(std::string_view path) {
        return path.starts_with(Application::PersistentDataPath() + "/Data/") || path.ends_with(".journal");
    }
    /// Every record, the journal and what a save leaves beside them.
    static Files Records() {
        // After the files of the last save are on the disk, when its journal goes.
        Background::WaitForAll();
        Files found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::PersistentDataPath())) {
            const std::string path = entry.path();
            if (entry.is_regular_file() && IsRecord(path)) found[path] = *files::Read(path);
        }
        return found;
    }
    // Makes the files on disk exactly those given: others are removed first, then the given ones
    // are written. Values in SavedData are not touched, so a test that goes back in time has to
    // reset those itself.
    static void Put(const Files& wanted) {
        for (const auto& [path, bytes] : Records()) {
            if (!wanted.contains(path)) files::Remove(path);
        }
        for (const auto& [path, bytes] : wanted) files::WriteAtomically(path, bytes);
    }
    // Pausing saves the open location, and the scene goes on afterwards with the same objects.
    static void PauseAndResume() {
        Application::SetPaused(true);
        Application::SetPaused(false);
    }
    /// Records of these avatars, and the list that says where each lives, as the avatars' copy leaves it.
    static void PlaceAvatars(std::vector<AvatarSceneInfo> places) {
        for (const AvatarSceneInfo& place : places) {
            SavableItemData record;
            record.id = place.avatarID;
            record.prefabName = SavableItemData::AVATAR_PREFAB_NAME;
            record.position = {2, -7, 0};
            record.Save();
        }
        // The list is moved from here, so this has to come after the loop that reads it.
        AvatarsSceneData{std::move(places)}.Save();
        SavedData::SetString(DefaultItemsLoader::AVATARS_VERSION_KEY, Application::Version());
    }
    static std::vector<std::string> AvatarPlaces() {
        std::vector<std::string> places;
        // Kept in a local variable so that the list outlives the loop over its entries.
        const AvatarsSceneData list = AvatarsSceneData::Load().value();
        for (const auto& entry : list.avatarSceneInfo) places.push_back(entry.avatarID + " " + entry.sceneName);
        return places;
    }
};

TEST_F(LocationSaving, PlacesContentsAndStatesComeBack) {
    Enter();
    // The desk at (10, -8), its upper shelf 3 above and the mug's own (1, 0.5) on the platter add
    // up to (11, -4.5).
    EXPECT_EQ(Vec2(Item("held").Position()), Vec2(11, -4.5f));
    EXPECT_EQ(Item("loose").GetComponent<ClickActionStateChanger>()->CurrentState(), 2);
    Item("loose").GetComponent<ClickActionStateChanger>()->SetClickState(4, true);
    On<ItemsContainer>("Desk/Low").AddItem(*Item("loose").GetItemBase());
    const Vec2 spot = Item("loose").Position();
    // The new mug gets an id of its own. The id is copied as text because the mug itself is gone
    // after the next Enter.
    const std::string spawned = Template<SavableItem>("Mug").Instantiate({.position = Vec3(-7, -9, 0)}).InstanceID();

    Enter();
    EXPECT_THAT(LoadedIds(), UnorderedElementsAre("loose", "platter", "held", "passed", spawned));
    EXPECT_EQ(Item("loose").CurrentContainer(), &On<ItemsContainer>("Desk/Low"));
    EXPECT_EQ(Vec2(Item("loose").Position()), spot);
    EXPECT_EQ(Item("loose").GetComponent<ClickActionStateChanger>()->CurrentState(), 4);
    EXPECT_EQ(Item("held").CurrentContainer()->SelfItem(), Item("platter").GetItemBase());
    EXPECT_EQ(Vec2(Item(spawned).Position()), Vec2(-7, -9));
    // The four default items and the spawned one.
    EXPECT_EQ(SavableItemsHelper::GetCurrentSavableItemsDataFromScene(SceneNames::DazarOvovBakery).size(), 5u);
}

TEST_F(LocationSaving, AnItemThatIsHiddenWhenItsLocationIsSavedIsWrittenAndComesBack) {
    Enter();
    // New, so that no record of them exists yet: one lies loose, the other on a shelf.
    SavableItem& loose = Template<SavableItem>("Mug").Instantiate({.position = Vec3(-7, -9, 0)});
    SavableItem& held = Template<SavableItem>("Mug").Instantiate({.position = Vec3(10, -8, 0)});
    On<ItemsContainer>("Desk/Low").AddItem(*held.GetItemBase());
    // Both ids are copied now, since the references are useless after the reload.
    const std::string looseID = loose.InstanceID(), heldID = held.InstanceID();
    // The items are hidden after one of them was put on the shelf, so the save has to find a
    // hidden item both on the floor and inside a container.
    loose.GetItemBase()->SetDisableState(ItemDisableType::DisableObject);
    held.GetItemBase()->SetDisableState(ItemDisableType::DisableObject);

    Enter();
    EXPECT_TRUE(files::IsFile(FileOf(looseID)));
    EXPECT_TRUE(files::IsFile(FileOf(heldID)));
    EXPECT_THAT(LoadedIds(), testing::IsSupersetOf({looseID, heldID}));
    EXPECT_EQ(Item(heldID).CurrentContainer(), &On<ItemsContainer>("Desk/Low"));
    EXPECT_FALSE(Logged("SavableItemData is null"));
}

TEST_F(LocationSaving, AnItemSentToAnotherLocationIsInOnlyThatOneWhenTheGameIsKilledRightAfter) {
    Enter();
    // The second Enter saves the room once, so the sending starts from records that already list
    // the item here.
    Enter();
    SavableItemLoader::SaveItemToOtherScene(SceneNames::DazarOvovStaffRoom, {2, -7, 0}, &Item("loose"));
    // Killed before the room is saved again: the next start finds the records as the sending left them.
    Scenes::LoadNow(kRoom);
    RunFrames();
    EXPECT_FALSE(SavableItemLoader::GetItemByID("loose"));
    EXPECT_TRUE(SavableItemLoader::GetItemByID("held"));
    Enter(kNextRoom);
    EXPECT_EQ(Vec2(Item("loose").Position()), Vec2(2, -7));
}

TEST_F(LocationSaving, AChangeThatIsUndoneAfterAPauseIsWrittenAgain) {
    // Entering twice puts the starting arrangement on file: lamp 0, the mug on the platter at x 1,
    // and nothing on the desk.
    Enter();
    Enter();
    const auto arrange = [](int lampState, float platterItemX, bool onDesk) {
        On<ClickActionStateChanger>("Lamp").SetClickState(lampState, true);
        Item("held").GetEntity().SetLocalPosition({platterItemX, 0.5f, 0});
        auto& desk = On<ItemsContainer>("Desk/Low");
        onDesk ? desk.AddItem(*Item("loose").GetItemBase()) : desk.RemoveItem(*Item("loose").GetItemBase());
    };
    arrange(1, -2, true);
    PauseAndResume();
    // This goes back to what was loaded, but the pause has since written something else. A save
    // that compared only with the loaded state would see no change and leave the paused
    // arrangement on file.
    arrange(0, 1, false);
    On<ItemsContainer>("Platter/Top").AddItem(*Item("loose").GetItemBase());

    Enter();
    EXPECT_EQ(On<ClickActionStateChanger>("Lamp").CurrentState(), 0);
    EXPECT_EQ(Item("held").GetEntity().LocalPosition().x, 1);
    EXPECT_FALSE(On<ItemsContainer>("Desk/Low").HasItemsInside());
}

TEST_F(LocationSaving, DamagedRecordsOfTheCafeCostOnlyTheirItemsAndWhatThoseHeld) {
    Enter("DazarOvovMain");
    std::set<std::string> expected;
    for (const std::string& id : LoadedIds()) expected.insert(id);
    std::vector<std::string> victims;
    // Picks the first three items that hold something and strikes each from the expected ids
    // together with all that is connected to it, since what lies in a lost holder is lost with it.
    for (SavableItem* item : SavableItemLoader::LoadedItems()) {
        if (victims.size() == 3 || !item->GetItemBase()->HasItemsInsideContainer()) continue;
        victims.push_back(FileOf(item->InstanceID()));
        for (const ItemBase* lost : item->GetItemBase()->GetAllConnectedItems()) expected.erase(lost->ItemID());
    }
    ASSERT_EQ(victims.size(), 3u);
    // Enter saves again before it loads. With everything written here and nothing changed since,
    // that save leaves the damaged files alone, so the load really meets them.
    SavableItemsManager::Instance()->TrySaveData(true, true);

    std::string noise(300, '\0');
    for (char& byte : noise) byte = static_cast<char>(Random::Range(0, 256));
    const std::optional<std::string> first = files::Read(victims[0]);
    ASSERT_TRUE(first) << victims[0];
    // Three kinds of damage: a record cut after 90 bytes, an empty one, and 300 random bytes.
    files::WriteAtomically(victims[0], first->substr(0, 90));
    files::WriteAtomically(victims[1], "");
    files::WriteAtomically(victims[2], noise);
    Enter("DazarOvovMain");
    EXPECT_THAT(LoadedIds(), testing::UnorderedElementsAreArray(expected));
    // Each is kept aside, and the next save and start go on with the others.
    for (const std::string& victim : victims) EXPECT_TRUE(files::IsFile(victim + ".damaged")) << victim;
    Enter("DazarOvovMain");
    EXPECT_THAT(LoadedIds(), testing::UnorderedElementsAreArray(expected));
}

// A damaged list of a location's loose items, cut short or holding what is not an id, is made again from the items'
// records whose ids name the location, less what another location's list or any container names: a warning, and the
// cafe keeps its things.
TEST_F(LocationSaving, ADamagedListOfLooseItemsIsMadeAgainFromTheRecordsThatNameTheLocation) {
    const std::string cafe = "DazarOvovMain";
    Enter(cafe);
    const std::vector<std::string> listed = SceneSavableItemsData::Load(cafe).value().savableItems.list;
    ASSERT_GE(listed.size(), 3u);
    ASSERT_THAT(listed.front(), testing::StartsWith(cafe + "_"));
    // Sent on, it keeps its id, and its new location lists it.
    SavableItemLoader::SaveItemToOtherScene(SceneNames::DazarOvovStaffRoom, {2, -7, 0}, &Item(listed.front()));
    SavableItemsManager::Instance()->TrySaveData(true, true);
    // The item that was sent on still has an id that starts with the cafe's name. Going by names
    // alone would bring it back, so it must be missing here and after each repair.
    const std::vector<std::string> expected = LoadedIds();
    ASSERT_THAT(expected, testing::Not(testing::Contains(listed.front())));

    const std::string list = DataManager::GetDataPath<SceneSavableItemsData>(SceneSavableItemsData::FILE_NAME, cafe);
    // The same envelope around another text of the same length.
    const auto holding = [](const std::string& whole, std::string json) {
        // Takes everything from the first brace to the last and pads the new text with spaces to
        // the same length, so that the text is wrong but the size of the file is not.
        const std::size_t start = whole.find('{'), end = whole.rfind('}') + 1;
        json.resize(end - start, ' ');
        return whole.substr(0, start) + json + whole.substr(end);
    };
    for (const std::string damage : {"cut", R"({"savableItems":[1,2,3]})", R"({"savableItems":{"list":"x"}})"}) {
        SCOPED_TRACE(damage);
        // Leaving the cafe writes its list whole.
        Enter(kNextRoom);
        const std::string whole = *files::Read(list);
        files::WriteAtomically(list, damage == "cut" ? whole.substr(0, 40) : holding(whole, damage));
        // A copy left by the round before would satisfy the check below, so it is removed first.
        files::Remove(list + ".damaged");
        // The log runs on through the rounds, so the new warning is counted from here and must
        // come exactly once.
        const int warned = Warned("The list of the loose items of DazarOvovMain is missing or damaged");
        Enter(cafe);
        EXPECT_THAT(LoadedIds(), testing::UnorderedElementsAreArray(expected));
        EXPECT_TRUE(files::IsFile(list + ".damaged"));
        EXPECT_EQ(Warned("The list of the loose items of DazarOvovMain is missing or damaged"), warned + 1);
        // The next save writes the list again.
        Enter(kNextRoom);
        // The first entry was sent to the other room, so the list that is written again holds the
        // rest.
        EXPECT_THAT(SceneSavableItemsData::Load(cafe).value().savableItems.list,
                    testing::UnorderedElementsAreArray(std::vector(listed.begin() + 1, listed.end())));
        Enter(cafe);
        EXPECT_THAT(LoadedIds(), testing::UnorderedElementsAreArray(expected));
    }
}

// A state that a component reads itself is read as strictly as the others: one that holds a value of another kind
// than the component writes costs that state, with a copy of the record kept aside.
TEST_F(LocationSaving, AWronglyTypedStateOfAComponentThatReadsItselfIsDamage) {
    Enter();
    On<ClickActionStateChanger>("Lamp").SetClickState(1, true);
    // The record is edited while another room is open, so that leaving the lamp's room cannot
    // write over the edit.
    Enter(kNextRoom);
    const std::string path = DataManager::GetDataPath<SavableStaticItemData>("Lamp", kRoom);
    // A string and an array where the component writes a number. Both contain the 1 that was
    // saved, so a lenient reader would give state 1 and not the 0 expected below.
    for (const char* text : {R"({"stateIndex":"1"})", R"({"stateIndex":[1]})"}) {
        SCOPED_TRACE(text);
        SavableStaticItemData lamp = DataManager::LoadData<SavableStaticItemData>("Lamp", kRoom).value();
        lamp.SetComponentJSON("ClickActionStateChanger", text);
        DataManager::SaveData("Lamp", lamp, kRoom);
        files::Remove(path + ".damaged");
        Enter();
        EXPECT_TRUE(Logged("a copy of it is kept as Lamp.data.damaged: " + path));
        EXPECT_EQ(On<ClickActionStateChanger>("Lamp").CurrentState(), 0);
        Enter(kNextRoom);
    }
}

// A cut list of the avatars is made again from their own records, which are whole: every avatar comes back, in the
// bar, since only the list knew where each lived, with one warning; the list is written again at once.
TEST_F(LocationSaving, ACutListOfTheAvatarsBringsEveryAvatarBackInTheBar) {
    const std::vector<std::string> avatars = {"Avatar_2", "Avatar_10", "Avatar_Here", "Avatar_Away"};
    // The four cover a home in either room and a place in the bar, for avatars with and without a
    // number. With the list cut, all of them are treated alike.
    PlaceAvatars({{"Avatar_Here", kRoom},
                  {"Avatar_Away", kNextRoom},
                  {"Avatar_2", kNextRoom},
                  {"Avatar_10", AvatarSceneInfo::SLOTS}});
    const std::string list =
        DataManager::GetDataPath<AvatarsSceneData>(AvatarsSceneData::FILE_NAME, DataManager::AVATARS_FOLDER);
    files::WriteAtomically(list, files::Read(list)->substr(0, 60));

    // The second room is entered with the list already made again, so all four must be in its bar
    // too, and the single warning must still be the one from the first room.
    for (const std::string& scene : {kRoom, kNextRoom}) {
        Enter(scene);
        for (const std::string& id : avatars) EXPECT_TRUE(IAvatarsBar::Holds(id)) << id << " in " << scene;
    }
    EXPECT_EQ(Warned("The list of the avatars is damaged"), 1);
    EXPECT_TRUE(files::IsFile(list + ".damaged"));
    EXPECT_THAT(AvatarPlaces(),
                UnorderedElementsAre("Avatar_2 slots", "Avatar_10 slots", "Avatar_Away slots", "Avatar_Here slots"));
}

TEST_F(LocationSaving, ARecordThatPutsAnItemOffTheMapOrNamesAPathOutsideIsLoggedAndMendedOrRefused) {
    Enter();
    Enter(kNextRoom);
    // Saved now, so that the records are changed after the last save of the room.
    SavableItemsManager::Instance()->TrySaveData(true, true);
    const auto edit = [](std::string_view id, const std::function<void(SavableItemData&)>& change) {
        auto record = DataManager::LoadData<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS).value();
        change(record);
        record.Save();
    };
    // The largest float is finite and NaN is not a number at all, so the two reach the check in
    // different ways. A comparison with NaN is false, which lets it slip through a test that asks
    // only whether a value is too small or too large.
    const float huge = std::numeric_limits<float>::max();
    edit("loose", [&](SavableItemData& record) { record.position = {huge, -huge, 0}; });
    edit("passed", [](SavableItemData& record) { record.position.x = std::numeric_limits<float>::quiet_NaN(); });
    edit("platter", [](SavableItemData& record) { record.prefabName = "../Secret/Platter"; });
    Enter();

    // The two parts of the bounds are the left and right limits in x, not a corner.
    const Vec2 area = AreaBoundsManager::Instance()->AreaBounds();
    const Vec2 loose = Item("loose").Position();
    EXPECT_TRUE(loose.x >= area.x && loose.x <= area.y) << ToString(loose);
    EXPECT_LT(std::abs(loose.y), 100);
    // Its place in the hatch could not be used, so it goes to the middle of its container and
    // stays inside.
    EXPECT_EQ(Vec2(Item("passed").GetEntity().LocalPosition()), Vec2(0));
    EXPECT_FALSE(SavableItemLoader::GetItemByID("platter"));
    EXPECT_TRUE(Logged("names a template outside the items"));
    EXPECT_TRUE(Logged("puts it off the map"));
}

TEST_F(LocationSaving, AnItemDeepInWhatHoldsItStaysWhereItWas) {
    Enter();
    Enter(kNextRoom);
    // Deep, as what hangs high in its holder is, but not far across the picture.
    auto record = DataManager::LoadData<SavableItemData>("held", DataManager::DRAGGABLE_ITEMS).value();
    // The depth of 106 alone must not count as being off the map. The x and y are ordinary and
    // must come back unchanged.
    record.position = {1.5f, 0.5f, 106};
    record.Save();
    Enter();
    EXPECT_EQ(Vec2(Item("held").GetEntity().LocalPosition()), Vec2(1.5f, 0.5f));
    EXPECT_FALSE(Logged("puts it off the map"));
}

TEST_F(LocationSaving, ItemsKeepTheirSidesInAPortal) {
    Enter();
    // The hatch of the next room mirrors the local position, so 1.5 here is -1.5 there. The second
    // round would show a sign that is turned once too often when the record is written.
    for (int round = 0; round < 2; ++round) {
        Enter(kNextRoom);
        EXPECT_EQ(Item("passed").GetEntity().LocalPosition().x, -1.5f);
        Enter();
        EXPECT_EQ(Item("passed").GetEntity().LocalPosition().x, 1.5f);
    }
}

TEST_F(LocationSaving, AnAvatarThatComesBackThroughADoorIsNotClaimedByItsOldSeat) {
    Defaults("{items: [], furniture: {Desk: [Avatar_7]}}");
    Enter();
    ASSERT_TRUE(On<ItemsContainer>("Desk/Low").HasItemsInside());

    // The player's own avatars show in the bar of every other location, and can be taken from there.
    Enter(kNextRoom);
    // The room was saved with this avatar on the desk, so two claims to it exist by the time the
    // room opens again: the desk's, and the place given by the move.
    ItemBase& avatar = *FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_7")->GetItemBase();
    // Takes the avatar out of the container that holds it before it is moved.
    avatar.GetOrderController().ResetOrder(avatar);
    SavableItemsManager::Instance()->MoveAvatarToOtherScene(avatar, kRoom, {-20, -8, 0});

    Enter();
    EXPECT_FALSE(On<ItemsContainer>("Desk/Low").HasItemsInside());
    EXPECT_EQ(Vec2(FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_7")->Position()), Vec2(-20, -8));
}

TEST_F(LocationSaving, AnAvatarSentThroughADoorTakesWhatItHoldsAndLeavesTheRoomSavedWithoutIt) {
    Defaults("items: [Avatar_Guest: [6, -8], Mug: {id: loose, at: [3, -6]}]");
    Enter();
    Enter();
    ItemBase& avatar = *FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_Guest")->GetItemBase();
    auto& mug = static_cast<ItemDraggable&>(*Item("loose").GetItemBase());
    Ref(avatar.GetComponent<AvatarItemsController>())->AddItemToHand(mug, AnimatedBodyPart::LeftArm);
    // Gives the mug time to arrive in the hand, so that it is the avatar's by the time of the
    // move.
    RunFor(1);
    // A move that cannot be written leaves it here, and the room's next save keeps it here.
    files::SetFaultHook([](const std::string& path) { return IsRecord(path); });
    SavableItemsManager::Instance()->MoveAvatarToOtherScene(avatar, kNextRoom, {2, -7, 0});
    // The hook has to go before the next Enter, or the room's own save would fail as well.
    files::SetFaultHook(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be moved")));
    Enter();
    EXPECT_THAT(AvatarPlaces(), testing::Contains("Avatar_Guest " + kRoom));
    // Looked up again because Enter built new objects. The mug must be in the hand of this new
    // avatar.
    ItemBase& guest = *FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_Guest")->GetItemBase();
    EXPECT_EQ(Item("loose").GetItemBase()->GetParentContainer()->SelfItem(), &guest);

    SavableItemsManager::Instance()->MoveAvatarToOtherScene(guest, kNextRoom, {2, -7, 0});

    // Killed before the room is saved on the way out: it is as the move left it, and the mug went with the avatar.
    Scenes::LoadNow(kRoom);
    RunFrames();
    EXPECT_FALSE(SavableItemLoader::GetItemByID("loose"));
    EXPECT_FALSE(FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_Guest"));
    Enter(kNextRoom);
    const SavableItem* arrived = FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_Guest");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(Vec2(arrived->Position()), Vec2(2, -7));
    EXPECT_EQ(Item("loose").GetItemBase()->GetParentContainer()->SelfItem(), arrived->GetItemBase());
}

TEST_F(LocationSaving, RestoredAvatarsDoNotNoticeEachOtherButStillNoticeItems) {
    // All three stand on one spot, so every pair of them overlaps from the start.
    Defaults("items: [Avatar_7: [6, -8], Avatar_Guest: [6, -8], Mug: {id: loose, at: [6, -8]}]");
    Enter();
    SavableItem& lifted = *FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_7");
    std::set<std::string> felt;
    for (TriggerEnterComponent* part : lifted.GetEntity().GetComponentsInChildren<TriggerEnterComponent>()) {
        part->OnTriggerEnterActions.Add(part, [&](Collider& other) {
            if (const SavableItem* owner = other.GetEntity().GetComponentInParent<SavableItem>()) {
                felt.insert(owner->InstanceID());
            }
        });
    }
    // Contacts begin only with a kinematic side, as a lifted item has.
    Ref(lifted.GetComponent<Body>())->SetKinematic(true);
    RunFrames(2);
    // Noticing the mug proves that contacts are reported at all. Without this, the missing guest
    // would prove nothing.
    EXPECT_THAT(felt, testing::Contains("loose"));
    EXPECT_THAT(felt, Not(testing::Contains("Avatar_Guest")));
}

TEST_F(LocationSaving, ALocationShowsItsOwnAvatarsAndTheBarThePlayersAndTheParkedOnes) {
    PlaceAvatars({{"Avatar_Here", kRoom},
                  {"Avatar_Away", kNextRoom},
                  {"Avatar_3", kNextRoom},
                  {"Avatar_Parked", AvatarSceneInfo::SLOTS}});
    Enter();

    struct Case {
        const char* id;
        bool loaded;
        bool inBar;
    };
    // The numbered avatar shows in this room's bar although it lives in the next room, and the
    // parked one shows there too. The one without a number that lives elsewhere is not loaded at
    // all.
    for (const auto& [id, loaded, inBar] : {Case{"Avatar_Here", true, false}, Case{"Avatar_Away", false, false},
                                            Case{"Avatar_3", true, true}, Case{"Avatar_Parked", true, true}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FindBySaveID(SavableItemLoader::LoadedAvatars(), id) != nullptr, loaded);
        EXPECT_EQ(IAvatarsBar::Holds(id), inBar);
    }
    // Saving leaves each where it lives.
    Enter(kNextRoom);
    EXPECT_THAT(AvatarPlaces(), testing::IsSupersetOf({"Avatar_Here " + kRoom, "Avatar_Away " + kNextRoom,
                                                       "Avatar_3 " + kNextRoom, "Avatar_Parked slots"s}));
    // One that only sat in the bar keeps the place where it stands in its own location.
    EXPECT_EQ(AvatarSceneInfo({"Avatar_3", ""}).GetAvatarData()->position, Vec3(2, -7, 0));
}

TEST_F(LocationSaving, AnAvatarPutInTheBarIsWrittenWithItsPlaceInTheBarNotThatOnTheMapItLeft) {
    // It stands further out than the next room reaches, which is on this wider room's map.
    Content::Define("scenes/" + kRoom + ".yaml", "{extends: Location, halfWidth: 52}");
    Defaults("items: [Avatar_Test: [-47, -8]]");
    Enter();
    // Its spot there is on file, so that the move into the bar is the only change.
    PauseAndResume();
    SavableItem& avatar = *FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_Test");
    // Starts the glide into the bar. The 120 frames let it finish, so the position read below is
    // the place in the bar and not a point on the way.
    AvatarSelectionManager::Instance()->GetAvatarSlotPlacement().StartAction(*avatar.GetItemBase());
    RunFrames(120);
    ASSERT_TRUE(IAvatarsBar::Holds("Avatar_Test"));
    const Vec3 inTheBar = avatar.GetEntity().LocalPosition();

    Enter(kNextRoom);
    // The record must say that the avatar is inside something and give the place relative to the
    // bar. The old map position of -47 would be off the map for the narrower room.
    const SavableItemData record = AvatarSceneInfo({"Avatar_Test", ""}).GetAvatarData().value();
    EXPECT_TRUE(record.isInsideOtherObject);
    EXPECT_LT(glm::distance(record.position, inTheBar), 0.01f) << ToString(record.position);
    EXPECT_THAT(AvatarPlaces(), testing::Contains("Avatar_Test slots"s));
    // The next room shows it in its bar, and mends no record.
    EXPECT_TRUE(IAvatarsBar::Holds("Avatar_Test"));
    EXPECT_FALSE(Logged("puts it off the map"));
}

TEST_F(LocationSaving, APlayersAvatarFromAWiderRoomShowsInTheNextRoomsBarAndKeepsItsPlaceThere) {
    Content::Define("scenes/" + kRoom + ".yaml", "{extends: Location, halfWidth: 52}");
    Defaults("items: [Avatar_7: [-47, -8]]");
    Enter();
    PauseAndResume();
    // The place on file before the avatar is ever shown elsewhere. Both the record and the avatar
    // have to match it exactly after the round trip.
    const Vec3 spot = AvatarSceneInfo({"Avatar_7", ""}).GetAvatarData().value().position;

    // The bar stands it at its own depth, not at that of its spot, and mends no record.
    Enter(kNextRoom);
    ASSERT_TRUE(IAvatarsBar::Holds("Avatar_7"));
    EXPECT_LT(std::abs(FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_7")->GetEntity().LocalPosition().z), 1);
    EXPECT_FALSE(Logged("puts it off the map"));
    Enter();
    EXPECT_EQ(AvatarSceneInfo({"Avatar_7", ""}).GetAvatarData()->position, spot);
    EXPECT_EQ(FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_7")->Position(), spot);
}

TEST_F(LocationSaving, NothingIsWrittenBeforeTheLoadHasFinished) {
    Enter();
    SavableItemsManager::Instance()->TrySaveData(true, true);
    // The scene is loaded but no frame has run, so its items are not back yet when the pause asks
    // for a save. Writing at that moment would record a room without them.
    Scenes::LoadNow(kRoom);
    PauseAndResume();
    RunFrames();
    EXPECT_THAT(LoadedIds(), UnorderedElementsAre("loose", "platter", "held", "passed"));
}

// The save on leaving the room fails at one step, of any kind; the game goes on to save the next room, and starts
// again. The room is as one save or the other left it, never a part of each.
TEST_F(LocationSaving, AFailedStepOfASaveLeavesOneSaveOrTheOtherThroughTheSavesAfterItAndAStart) {
    // Three entries leave both rooms with records, so that each run starts from the same complete
    // set of files.
    Enter();
    Enter(kNextRoom);
    Enter();
    const Files before = Records();
    // The room's own records and those of its items.
    const auto room = [] {
        // Each run adds a new cup to the next room, so whole snapshots would differ between runs.
        // Only this room's folder and its four items are compared.
        Files found = Records();
        std::erase_if(found, [](const auto& file) {
            const std::string& path = file.first;
            return !Contains(path, "/" + kRoom + "/") &&
                   std::ranges::none_of(std::array{"loose", "held", "platter", "passed"},
                                        [&](const char* id) { return path.ends_with("/"s + id + ".data"); });
        });
        return found;
    };
    const Files roomBefore = room();
    int steps = 0;
    // Runs the whole story once from the same files and lets one file step fail with the given
    // error. A failAt of -1 matches no step, so that run succeeds and just counts the steps.
    const auto play = [&](int failAt, int cause) {
        Put(before);
        DataManager::FinishInterruptedSave();
        Enter();
        // A cup moves onto the desk, the platter's cup onto the floor, and the lamp changes.
        On<ItemsContainer>("Desk/Low").AddItem(*Item("loose").GetItemBase());
        On<ItemsContainer>("Desk/Low").RemoveItem(*Item("held").GetItemBase());
        Item("held").GetEntity().SetPosition({-6, -8, 0});
        On<ClickActionStateChanger>("Lamp").SetClickState(1, true);
        steps = 0;
        files::SetFaultHook([&](files::Step, const std::string&) { return steps++ == failAt ? cause : 0; });
        Enter(kNextRoom);
        // The files may still be being written in the background. The hook has to stay until that
        // is done, or late steps would be neither counted nor failed.
        Background::WaitForAll();
        files::SetFaultHook(nullptr);
        // The next room is saved with a new cup, and then the game starts again.
        Template<>("Mug").Instantiate({.position = Vec3(-2, -9, 0)});
        PauseAndResume();
        Background::WaitForAll();
        DataManager::FinishInterruptedSave();
        return room();
    };
    const Files roomAfter = play(-1, 0);
    // Copied because each run sets the shared counter back to 0.
    const int count = steps;
    ASSERT_NE(roomAfter, roomBefore);
    ASSERT_GT(count, 12);
    std::set<bool> kept;
    for (int step = 0; step < count; ++step) {
        // A full disk on even steps and an input error on odd ones.
        const int cause = step % 2 ? EIO : ENOSPC;
        SCOPED_TRACE(fmt::format("{} at step {}", std::strerror(cause), step));
        const Files found = play(step, cause);
        // Any third state would be a mix of two saves. The set collects which of the two was found
        // and must end up with both, which shows that failures before and after the turning point
        // were met.
        EXPECT_TRUE(found == roomBefore || found == roomAfter);
        kept.insert(found == roomBefore);
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Not(IsEmpty()));
        EXPECT_THAT(errors, Each(AnyOf(HasSubstr("could not be written whole"), HasSubstr("Cannot put the files of"))));
    }
    EXPECT_EQ(kept, (std::set<bool>{false, true}));
    // No staged, partial or journal file is left behind after the last run.
    EXPECT_THAT(Records(), Each(Key(Not(AnyOf(EndsWith(".staged"), EndsWith(".partial"), EndsWith(".journal"))))));
}

// A folder where the desk's record belongs would stop every save for good: it is set aside, and the save goes in.
TEST_F(LocationSaving, AFolderWhereARecordBelongsCostsOnlyThatRecordAndTheSavesGoOn) {
    Enter();
    Enter(kNextRoom);
    const std::string desk = DataManager::GetDataPath<SavableStaticContainerData>("Desk", kRoom);
    // Removing the record and writing a file beneath the same path turns that path into a folder.
    files::Remove(desk);
    files::WriteAtomically(desk + "/inside", "kept");
    Enter();
    On<ItemsContainer>("Desk/Low").AddItem(*Item("loose").GetItemBase());
    On<ClickActionStateChanger>("Lamp").SetClickState(1, true);
    Enter(kNextRoom);
    EXPECT_EQ(files::Read(desk + ".damaged/inside"), "kept");
    EXPECT_TRUE(Logged("A folder is in the place of a file of a save"));
    // Each round checks what the round before saved, so state - 1 is 1 and then 2, and then sets a
    // new state for the next.
    for (const int state : {2, 3}) {
        Enter();
        EXPECT_EQ(Item("loose").CurrentContainer(), &On<ItemsContainer>("Desk/Low"));
        EXPECT_EQ(On<ClickActionStateChanger>("Lamp").CurrentState(), state - 1);
        On<ClickActionStateChanger>("Lamp").SetClickState(state, true);
        Enter(kNextRoom);
    }
    EXPECT_THAT(Records(), Each(Key(Not(EndsWith(".journal")))));
}

// The desk's record names another id, or its own and another: the file's name says it is the desk's, and the desk
// keeps what it holds.
TEST_F(LocationSaving, ARecordWhoseTextNamesAnotherIdIsStillThatOfItsFile) {
    // Records are written as plain text from here on, which lets the test edit them by hand.
    // TearDown switches it off for the tests that follow.
    DataManager::isEditorMode = true;
    Enter();
    Enter(kNextRoom);
    const std::string desk = DataManager::GetDataPath<SavableStaticContainerData>("Desk", kRoom);
    const std::string whole = *files::Read(desk);
    const std::string head = R"({"id":"Desk",)";
    ASSERT_TRUE(whole.starts_with(head));
    // One text gives the id twice, its own first and a foreign one after it. The other gives just
    // the foreign one.
    for (const std::string& forged : {R"({"id":"Desk","id":"x",)", R"({"id":"x",)"}) {
        SCOPED_TRACE(forged);
        files::Remove(desk + ".damaged");
        const std::string damaged = forged + whole.substr(head.size());
        files::WriteAtomically(desk, damaged);
        Enter();
        EXPECT_EQ(Item("platter").CurrentContainer(), &On<ItemsContainer>("Desk/High"));
        EXPECT_EQ(Item("held").CurrentContainer()->SelfItem(), Item("platter").GetItemBase());
        EXPECT_FALSE(Logged("not exist"));
        Enter(kNextRoom);
        EXPECT_EQ(files::Read(desk + ".damaged"), damaged);
        // The damaged text is kept aside, and the next save writes the record exactly as it was,
        // under its own id.
        EXPECT_EQ(files::Read(desk), whole);
    }
}

// As a file of another user's would; root reads any file, so the test fails the reads.
TEST_F(LocationSaving, AnItemWhoseRecordCannotBeReadKeepsItsPlaceInItsListAndItsRecord) {
    Enter();
    Enter(kNextRoom);
    const Files before = Records();
    // One item is named by the room's list and the other by the platter's container, so both kinds
    // of reference are tested.
    const std::set<std::string> refused = {FileOf("loose"), FileOf("held")};
    files::SetReadFaultHook([&](const std::string& path) { return refused.contains(path) ? EACCES : 0; });
    Enter();
    EXPECT_THAT(LoadedIds(), UnorderedElementsAre("platter", "passed"));
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(FileOf("loose")), HasSubstr("Permission denied")),
                                    AllOf(HasSubstr(FileOf("held")), HasSubstr("Permission denied"))));
    // Moving the platter makes sure that its record is written again. That is when the entry for
    // the mug that could not be loaded might be dropped.
    Item("platter").GetEntity().SetPosition({-4, -8, 0});
    Enter(kNextRoom);
    files::SetReadFaultHook(nullptr);
    EXPECT_THAT(SceneSavableItemsData::Load(kRoom)->savableItems.list, testing::Contains("loose"));
    EXPECT_EQ(ToJson(DataManager::LoadData<SavableItemData>("platter", DataManager::DRAGGABLE_ITEMS)->containersData),
              R"({"list":[{"list":["held"]}]})");
    // The two files that could not be read must not have been written over either.
    for (const std::string& path : refused) EXPECT_EQ(files::Read(path), before.at(path));

    Enter();
    EXPECT_THAT(LoadedIds(), UnorderedElementsAre("loose", "platter", "held", "passed"));
    EXPECT_EQ(Item("held").CurrentContainer()->SelfItem(), Item("platter").GetItemBase());
}

TEST_F(LocationSaving, APauseInTheMiddleOfAGlideSavesTheItemWhereItLands) {
    Enter();
    auto& mug = *Ref(Item("loose").GetComponent<ItemDraggable>());
    mug.FindPlacementAtTargetPos({-20, 5}, {-6, -7});
    RunFrames(2);
    // The landing place is known as soon as the glide starts. The mug is still more than 1 unit
    // away from it, so saving where the mug is at the moment would be noticed.
    const Vec2 landing = mug.LastValidPosition->position;
    ASSERT_GT(glm::distance(Vec2(mug.Position()), landing), 1);
    PauseAndResume();
    EXPECT_EQ(Vec2(DataManager::LoadData<SavableItemData>("loose", DataManager::DRAGGABLE_ITEMS)->position), landing);
    EXPECT_NEAR(landing.x, -6, 0.5f);
}

TEST_F(LocationSaving, ALocationLaidOverAnotherSceneWritesNoRecordIntoThatScenesFolder) {
    Content::Define("scenes/Lobby.yaml", "children: {Sign: {SavableStaticItem: {}, ClickActionStateChanger: {}}}");
    Scenes::LoadNow("Lobby");
    // Loaded on top of the lobby, the room has no folder of its own to claim: after the pause
    // neither scene may have one.
    Scenes::LoadNow(kRoom, LoadMode::Additive);
    RunFrames();
    PauseAndResume();
    EXPECT_FALSE(files::IsFolder(Application::PersistentDataPath() + "/Data/Lobby"));
    EXPECT_FALSE(files::IsFolder(Application::PersistentDataPath() + "/Data/" + kRoom));
    EXPECT_TRUE(Logged("is laid over Lobby"));
}

TEST_F(LocationSaving, ANewIdIsNeitherOnFileNorInUse) {
    Random::Seed(7);
    // Dropping the six characters of "Probe_" leaves the random key. The same seed draws the same
    // key again, which lets the test provoke a clash.
    const std::string key = SavableStaticItem::GetRandomItemID("Probe").substr(6);
    files::WriteAtomically(FileOf("Filed_" + key), "");
    // The first name clashes with an id already handed out and the second with a file on disk.
    // Seeding again before each draw makes the taken key come up first.
    for (const std::string name : {"Probe", "Filed"}) {
        Random::Seed(7);
        EXPECT_NE(SavableStaticItem::GetRandomItemID(name), name + "_" + key);
    }
    // The name is cut to 14 characters, then an underscore and three letters or digits follow.
    EXPECT_THAT(SavableStaticItem::GetRandomItemID("Kitchen Counter Left"),
                testing::MatchesRegex("Kitchen Counte_[A-Za-z0-9]{3}"));
}

TEST_F(LocationSaving, AnItemIsFoundByTheIdItHasNowWhileItIsListed) {
    Enter();
    SavableItem& mug = Template<SavableItem>("Mug").Instantiate({.position = Vec3(-7, -9, 0)});
    const std::string drawn = mug.InstanceID();
    EXPECT_EQ(SavableItemLoader::GetItemByID(drawn), &mug);
    // Renaming has to move the entry in the lookup: the old id finds nothing and the new one finds
    // the same mug.
    mug.SetItemID("renamed");
    EXPECT_FALSE(SavableItemLoader::GetItemByID(drawn));
    EXPECT_EQ(SavableItemLoader::GetItemByID("renamed"), &mug);
    // Another item under the id of the first one, which is no longer listed.
    SavableItem& other = Template<SavableItem>("Mug").Instantiate({.position = Vec3(-5, -9, 0)});
    other.SetItemID("loose");
    // Two items now share an id. Once the first is taken off the list, the id must lead to the
    // second and not to nothing.
    SavableItemLoader::RemoveItemFromList(&Item("loose"));
    EXPECT_EQ(SavableItemLoader::GetItemByID("loose"), &other);
    DestroyNow(other.GetEntity());
    EXPECT_FALSE(SavableItemLoader::GetItemByID("loose"));
    EXPECT_EQ(SavableItemLoader::GetItemByID("renamed"), &mug);
}

TEST_F(LocationSaving, AClonesRecordIsWrittenAndAnItemCanBeSentToAPlaceNeverVisited) {
    Enter();
    // The clone gets an id of its own, so the original can leave while the copy stays.
    const std::string clone = SavableItemLoader::CloneSavableItem(&Item("loose")).Result()->InstanceID();
    SavableItem& gift = Item("loose");
    SavableItemLoader::SaveItemToOtherScene(SceneNames::DazarOvovStaffRoom, {4, -9, 0}, &gift);
    // Off the list, the mug is not written back into this room when Enter saves it.
    SavableItemLoader::RemoveItemFromList(&gift);

    Enter(kNextRoom);
    EXPECT_EQ(Vec2(Item("loose").Position()), Vec2(4, -9));
    Enter();
    EXPECT_THAT(LoadedIds(), UnorderedElementsAre(clone, "platter", "held", "passed"));
}

TEST_F(LocationSaving, AnUpdateAddsOnlyItsNewLooseItems) {
    Enter();
    Item("loose").GetEntity().SetPosition({-5, -7, 0});
    Defaults("items: [Mug: {id: loose}, Platter: {id: new, holds: [Mug: {id: inner}]}]");
    // The defaults have grown, but the version on record is unchanged, so nothing is added yet.
    Enter();
    EXPECT_FALSE(SavableItemLoader::GetItemByID("new"));

    // A different version on record makes the next entry look at the defaults again. It adds what
    // is new, with its contents, and leaves the mug that the player moved where it is.
    SavedData::SetString(kRoom + "_scene_modified", "3.9.0");
    Enter();
    EXPECT_THAT(SceneSavableItemsData::Load(kRoom)->savableItems.list, ElementsAre("loose", "new"));
    EXPECT_TRUE(Item("inner").IsInsideOtherObject());
    EXPECT_EQ(Vec2(Item("loose").Position()), Vec2(-5, -7));
}

// Cut short at any file, the copy of a location's defaults leaves none of it, and the next try makes all of it.
TEST_F(LocationSaving, TheDefaultsGoInWholeOrNotAtAll) {
    const std::string version = kRoom + "_scene_modified";
    const Files none = Records();
    ASSERT_TRUE(DefaultItemsLoader::TryCopyDefaultData(kRoom));
    const Files all = Records();
    // Several files have to be involved, or the loop below would have too few places to fail at.
    ASSERT_GT(all.size(), none.size() + 3);

    // Fails the copy one write later in each round. The loop ends when the failing step lies past
    // the last write, so the copy goes through without an error.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        Put(none);
        // Put brings back files but not this value. Left as it was, it would say that the defaults
        // are already in.
        SavedData::SetString(version, "");
        int steps = 0;
        // Other files are let through uncounted, because the counter is reached only for records.
        files::SetFaultHook([&](const std::string& path) { return IsRecord(path) && steps++ == step; });
        const bool copied = DefaultItemsLoader::TryCopyDefaultData(kRoom);
        files::SetFaultHook(nullptr);
        const std::vector<std::string> errors = TakeErrors();
        DataManager::FinishInterruptedSave();
        const Files found = Records();
        if (copied && errors.empty()) {
            EXPECT_EQ(found, all);
            break;
        }
        // Once the journal is on the disk, the start finishes what the failure left; a failure to put the copy's
        // files on the disk after it went in is told as well.
        EXPECT_TRUE(found == none || found == all);
        // Which error is expected depends on the result: a copy that reports success can still
        // fail to put its files in place, and one that reports failure must say so.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(copied ? "Cannot put the files of"
                                                         : "An error occurred while writing the default data")));
        if (!copied) EXPECT_TRUE(DefaultItemsLoader::TryCopyDefaultData(kRoom));
        EXPECT_EQ(Records(), all);
    }
    Enter();
    EXPECT_THAT(LoadedIds(), UnorderedElementsAre("loose", "platter", "held", "passed"));
}

TEST_F(LocationSaving, TheWipeOfOldDataKeepsThePlayersAvatars) {
    Defaults("items: [Mug: {id: loose}, Avatar_Test: [2, -7]]");
    // One avatar with a number, one that no longer exists, and a preset one listed in another room
    // than its defaults give.
    AvatarsSceneData{{{"Avatar_7", kRoom}, {"Avatar_Retired", kRoom}, {"Avatar_Test", kNextRoom}}}.Save();
    files::WriteAtomically(FileOf("relic"), "old");
    // The limit is tested from both sides: 3000000 does not count as old, and one less does.
    SavedData::SetInt("first_launch_version_code", 3000000);
    EXPECT_FALSE(DefaultItemsLoader::IsGameContainsOldDataVersion());
    SavedData::SetInt("first_launch_version_code", 2999999);
    SavedData::SetInt("last_launch_version_code", 4000000);

    Spawn("DefaultItemsLoader: {}");
    RunFrames();
    EXPECT_FALSE(files::IsFile(FileOf("relic")));
    EXPECT_TRUE(files::IsFile(FileOf("loose")));
    // The player's avatar is kept but goes to the bar, since its old place is wiped. The preset
    // one is placed anew where the defaults put it, in this room.
    EXPECT_THAT(AvatarPlaces(), testing::IsSupersetOf({"Avatar_7 slots"s, "Avatar_Test " + kRoom}));
    EXPECT_FALSE(AvatarsSceneData::Load()->Find("Avatar_Retired"));
    EXPECT_FALSE(DefaultItemsLoader::IsGameContainsOldDataVersion());
}

TEST_F(LocationSaving, TheContentCheckFindsMistakesInTheDefaults) {
    Defaults(R"(items:
  - Mugg: [0, 0]
  - Mug: {at: [0, 0], state: {ClickActionStateChanger: {index: 1}, Lid: {}}}
  - Mug: {place: [0, 0]}
  - Mug: {holds: [Mug]}
  - Avatar_Nobody: [0, 0]
furniture:
  Dusk: [Mug]
)");
    Application::RunPhase(Phase::CheckContent);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr(":2: there is no template 'Mugg'"), HasSubstr("no field 'index'"),
                    HasSubstr("no component 'Lid'"), HasSubstr("no key 'place'"), HasSubstr("has no container 0"),
                    HasSubstr("there is no preset avatar 'Avatar_Nobody'"), HasSubstr("with the id 'Dusk'")));
}

TEST_F(LocationSaving, TheHomeShowsOnlyWhatHasARecord) {
    const std::string home = SavableStaticItem::HOME_AREA_ITEMS;
    Content::Define("scenes/" + home + ".yaml", R"(
extends: Location
children:
  Lamp: {SavableStaticItem: {}, ClickActionStateChanger: {}}
  Sofa: {SavableStaticItem: {}, ClickActionStateChanger: {}}
)");
    Defaults("items: []", home);
    Enter(home);
    EXPECT_TRUE(On<SavableStaticItem>("Sofa").GetEntity().IsActiveSelf());
    Enter();

    // The player has put the sofa away; a record that nothing in the home has makes no decor without its entry.
    DataManager::DeleteDataFile<SavableStaticItemData>("Sofa", home);
    DataManager::SaveData("Stool", SavableStaticItemData{.id = "Stool"}, home);
    Enter(home);
    EXPECT_TRUE(On<SavableStaticItem>("Lamp").GetEntity().IsActiveSelf());
    // The sofa is still in the scene but switched off, so the search has to include inactive
    // entities.
    EXPECT_FALSE(Ref(Scenes::FindEntity("Sofa", Inactive::Include))->IsActiveSelf());
    EXPECT_TRUE(TakeErrors().empty());
    Enter();
    // Leaving must not write a record for the hidden sofa, or it would be back on the next visit.
    EXPECT_FALSE(DataManager::HasData<SavableStaticItemData>("Sofa", home));
}

TEST_F(LocationSaving, DecorSentToTheHomeArrivesWithWhatItHoldsOrNotAtAll) {
    const std::string home = SavableStaticItem::HOME_AREA_ITEMS;
    // Sends a shelf with one mug in it. The link is made from both sides: the mug is marked as
    // inside something, and the shelf's list names its id.
    const auto send = [&](const std::string& id) {
        SavableStaticContainerData decor = HomeAreaItemLoader::MakeHomeRecord(id, "Shelves/Low.prefab", {4, -6, 0});
        SavableItemData held;
        held.id = id + "_cup";
        held.prefabName = "Mug";
        held.isInsideOtherObject = true;
        decor.containersData.list = {{{held.id}}};
        HomeAreaItemLoader::SaveItemToHome(decor, {held});
    };
    // Checks that the shelf and its mug are either both on file or both missing, and returns which
    // it is.
    const auto arrived = [&](const std::string& id) {
        const bool decor = DataManager::HasData<SavableStaticContainerData>(id, home);
        EXPECT_EQ(DataManager::HasData<SavableItemData>(id + "_cup", DataManager::DRAGGABLE_ITEMS), decor);
        return decor;
    };
    send("Gift_1");
    EXPECT_TRUE(arrived("Gift_1"));
    const auto record = DataManager::LoadData<SavableStaticContainerData>("Gift_1", home).value();
    EXPECT_EQ(FromJson<HomeAreaData>(*record.componentsData.Find(HomeAreaSavableComponent::SAVE_KEY))->prefabPath,
              "Shelves/Low.prefab");

    // A failure before the journal is on the disk leaves none of it, and one after it all of it.
    files::SetFaultHook([](const std::string& path) { return path.ends_with("records.journal.partial"); });
    EXPECT_THROW(send("Gift_2"), files::Error);
    files::SetFaultHook(nullptr);
    EXPECT_FALSE(arrived("Gift_2"));
    files::SetFaultHook([](const std::string& path) { return path.ends_with("Gift_3_cup.data.staged"); });
    // The call throws although the data arrives. The journal was already on the disk, so the save
    // is completed from it, and an exception here does not mean that nothing was saved.
    EXPECT_THROW(send("Gift_3"), files::Error);
    files::SetFaultHook(nullptr);
    EXPECT_TRUE(arrived("Gift_3"));
}

TEST_F(LocationSaving, DecorCountsAsModifiedOnceItRestsSomewhereElse) {
    auto& decor = Spawn<HomeAreaSavableComponent>("HomeAreaSavableComponent: {}");
    decor.LoadComponentDataFromJSON(ToJson(HomeAreaData{{2, 3, 0}, "Chairs/Red.prefab"}));
    const auto dropAt = [&](Vec3 position) {
        decor.GetEntity().SetPosition(position);
        decor.UpdateLastValidPosition(position);
        return decor.IsModified();
    };
    // The comparison is with the loaded position, not with the last drop, so going back to (2, 3)
    // counts as unmodified again.
    EXPECT_EQ(dropAt({5, 3, 0}), ComponentState::Modified);
    EXPECT_EQ(dropAt({2, 3, 0}), ComponentState::Unmodified);

    // The same saved path leads to two folders. Which one depends on the version that the game was
    // first started with, as the change of that value below shows.
    EXPECT_THAT(HomeAreaItemLoader::GetTemplatePath("Chairs/Red.prefab"), testing::EndsWith("Draggable/Red.prefab"));
    SavedData::SetInt("first_launch_version_code", 4000000);
    EXPECT_THAT(HomeAreaItemLoader::GetTemplatePath("Chairs/Red.prefab"), testing::EndsWith("/Chairs/Red.prefab"));
}

TEST_F(LocationSaving, AMovedPartKeepsItsPoseAndIsWrittenAtEverySave) {
    Entity& part = Spawn("TransformDataSavableComponent: {}");
    auto& savable = *Ref(part.GetComponent<ISavableComponent>());
    part.SetLocalPosition({1.5f, -2, 0});
    part.SetLocalEulerAngles({0, 0, 30});
    const std::string record = savable.GetComponentDataJSON();
    // Whole numbers may be written with or without ".0", so the pattern accepts both.
    EXPECT_THAT(record, testing::MatchesRegex(R"(\{"localPosition":\{"x":1.5,"y":-2(\.0)?,"z":0(\.0)?\},)"
                                              R"("rotation":\{"x":0(\.0)?,"y":0(\.0)?,"z":30(\.0)?\}\})"));

    part.SetLocalPosition({});
    part.SetLocalEulerAngles({});
    savable.LoadComponentDataFromJSON(record);
    EXPECT_EQ(part.LocalPosition(), Vec3(1.5f, -2, 0));
    EXPECT_NEAR(part.LocalEulerAngles().z, 30, 1e-3);
    // The pose is the one just loaded and the part still reports a change. That is why it is
    // written at every save.
    EXPECT_EQ(savable.IsModified(), ComponentState::Modified);

    // The text breaks off after x has been given as 4. The load must throw before it changes
    // anything, so the old pose stays whole.
    EXPECT_ANY_THROW(savable.LoadComponentDataFromJSON(R"({"localPosition": {"x": 4)"));
    EXPECT_EQ(part.LocalPosition(), Vec3(1.5f, -2, 0));
}

TEST_F(LocationSaving, ADispensersIntervalGoesOnFromTheItemsItStillCounts) {
    // Every fifth item of the ice maker is a snowball.
    const std::string freezer = "ZozUdiZivideFreezer";
    Content::Define("scenes/" + freezer + ".yaml",
                    "{extends: Location, children: {Maker: {extends: FreezerIceMaker, position: [0, -8]}}}");
    Defaults("items: []", freezer);
    const auto made = [] {
        auto& maker = On<ClickActionSpawn>("Maker/Tap");
        maker.ExecuteClickAction();
        return maker.SpawnedItems().back()->GetOriginalItemID();
    };
    Enter(freezer);
    // Three of the five items are made before the reload, so the count has to carry over for the
    // snowball to come at the right time.
    for (int cube = 0; cube < 3; ++cube) EXPECT_EQ(made(), "I_6111_0_IceCube");
    RunFor(1);

    Enter(freezer);
    RunFrames(3);
    EXPECT_EQ(On<ClickActionSpawn>("Maker/Tap").SpawnedItems().size(), 3u);
    EXPECT_EQ(made(), "I_6111_0_IceCube");
    // The fifth item in all, though only the second since the reload. A count that began again
    // would give another ice cube here.
    EXPECT_EQ(made(), "I_6112_0_Snowball");
}

// What is made at a start comes again at a later start unless one made before lies where it could be taken back: one
// that an avatar holds stays the avatar's, and a new one is made beside it.
TEST_F(LocationSaving, WhatComesBackWhenGoneIsMadeAgainWhileAnAvatarHoldsTheOneBefore) {
    Content::Define("scenes/" + kRoom + ".yaml", R"(
extends: Location
children:
  Drop: {position: [-6, -8], SavableStaticItem: {}, SpawnOnStart: {itemPrefabs: Mug}}
)");
    Defaults("items: [Avatar_7: [6, -8]]");
    // Sorted, so that lists from different starts can be compared directly.
    const auto mugs = [] {
        std::vector<std::string> ids;
        for (const SavableItem* item : SavableItemLoader::LoadedItems()) {
            if (item->GetItemBase()->GetOriginalItemID() == "Mug") ids.push_back(item->InstanceID());
        }
        std::ranges::sort(ids);
        return ids;
    };
    // Looked up at each call, since every Enter builds a new avatar.
    const auto hands = [] {
        auto& avatar = *FindBySaveID(SavableItemLoader::LoadedAvatars(), "Avatar_7")->GetItemBase();
        return Ref(avatar.GetComponent<AvatarItemsController>());
    };
    Enter();
    RunFor(1);
    const std::vector<std::string> made = mugs();
    ASSERT_THAT(made, testing::SizeIs(1));
    // Lying loose, it is the one there is after every start.
    for (int start = 0; start < 2; ++start) {
        Enter();
        RunFor(1);
        EXPECT_EQ(mugs(), made);
    }

    hands()->AddItemToHand(static_cast<ItemDraggable&>(*Item(made.front()).GetItemBase()), AnimatedBodyPart::LeftArm);
    // The mug needs this time to reach the hand; leaving at once could save it on the way.
    RunFor(1);
    Enter();
    RunFor(1);
    const std::vector<std::string> after = mugs();
    ASSERT_THAT(after, testing::SizeIs(2));
    EXPECT_THAT(after, testing::Contains(made.front()));
    ASSERT_THAT(hands()->GetHeldItems(), testing::SizeIs(1));
    EXPECT_EQ(hands()->GetHeldItems().front()->GetSavableItem()->InstanceID(), made.front());
    // The new one lies loose, and is the one that counts from then on.
    Enter();
    RunFor(1);
    // Still the same two: the loose mug now counts as the one that is there, so no third is made.
    EXPECT_EQ(mugs(), after);
}

}  // namespace
}  // namespace rozized
