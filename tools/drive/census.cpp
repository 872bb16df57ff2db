#include "census.h"

#include <set>

#include "avatar/saving/savable_avatar.h"
#include "items/location/area_bounds_manager.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/saving/avatars_bar.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_manager.h"
#include "platform/storage/files.h"
#include "save/store/data_manager.h"

namespace rozized::drive {
namespace {

using Census = std::set<std::string>;

constexpr const char* kLastSave = "saved";

constexpr float kViewHalfHeight = 14.4f;

/// In the persistent folder, so that a save may write it in the same batch as its records.
std::string PathOf(const std::string& name) { return engine::Application::PersistentDataPath() + "/census/" + name; }

bool IsOnMap(const SavableItem& item) {
    const engine::Vec2 position = item.Position();
    const AreaBoundsManager* area = AreaBoundsManager::Instance();
    return std::abs(position.y) <= kViewHalfHeight &&
           (!area || std::abs(area->ClampWithinAreaBounds(position.x) - position.x) < 1);
}

std::string PlaceOf(const SavableItem& item) {
    const ItemsContainer* container = item.CurrentContainer();
    if (!container) {
        if (IsOnMap(item)) return "the location";
        throw ScriptError(
            fmt::format("{} is off the map, at {}", item.InstanceID(), engine::ToString(item.Position())));
    }
    if (IAvatarsBar::Holds(item.InstanceID())) return "the bar";
    if (!container->Contains(*item.GetItemBase())) {
        throw ScriptError(fmt::format("{} is not listed by {}", item.InstanceID(), container->GetEntity().Path()));
    }
    const auto* owner = container->GetEntity().GetComponentInParent<SavableStaticContainer>();
    return fmt::format("{} of {}", container->Name(), owner ? owner->InstanceID() : "nothing savable");
}

void CheckContents(const ItemsContainer& container) {
    for (const ItemBase* item : container.GetItemsCopy()) {
        if (item->GetParentContainer() == &container) continue;
        throw ScriptError(fmt::format("{} lists {}, which is elsewhere", container.GetEntity().Path(), item->ItemID()));
    }
}

/// What lies in a container that swallows its items is on its way out of the game, whenever the census is taken.
bool IsBeingSwallowed(const SavableItem& item) {
    const ItemsContainer* container = item.CurrentContainer();
    if (!container) return false;
    const auto& components = container->GetEntity().Components();
    return std::ranges::any_of(components, [](const engine::Component* component) {
        return component && component->GetType().name == "DestroyOnPlacement";
    });
}

/// The buffet fills a dish that is empty at each start, so what its dishes hold is left out.
bool IsOnTheBuffet(const SavableItem& item) {
    const ItemsContainer* container = item.CurrentContainer();
    for (const engine::Entity* entity = container ? &container->GetEntity() : nullptr; entity;
         entity = entity->Parent()) {
        const auto& components = entity->Components();
        if (std::ranges::any_of(components, [](const engine::Component* component) {
                return component && component->GetType().name == "BuffetSpawnController";
            })) {
            return true;
        }
    }
    return false;
}

/// What the location does not keep: an item or an avatar sent to another one, or a tool such as the home's paint,
/// which neither it nor any container lists, and what that holds.
bool IsKeptByNoOne(const SavableItem& item) {
    const ItemBase* outermost = item.GetItemBase();
    while (outermost && outermost->GetParentContainer() && outermost->GetParentContainer()->SelfItem()) {
        outermost = outermost->GetParentContainer()->SelfItem();
    }
    const SavableItem* savable = outermost ? outermost->GetSavableItem() : nullptr;
    const auto isIt = [&](const SavableItem* loaded) { return loaded == savable; };
    if (!savable) return false;
    // An avatar on its way through a door stands here until the scene changes.
    if (savable->IsAvatar()) return std::ranges::none_of(SavableItemLoader::LoadedAvatars(), isIt);
    return !savable->CurrentContainer() && std::ranges::none_of(SavableItemLoader::LoadedItems(), isIt);
}

/// In the home, the decor that is out, with its paint, curtains, side and place, and the paint of the rooms: what
/// its saves hold, so not a piece still on its way out of the catalogue.
void CountHomeStates(Census& census) {
    const SavableItemsManager* location = SavableItemsManager::Instance();
    if (!location || engine::Scenes::Active().Name() != SavableStaticItem::HOME_AREA_ITEMS) return;
    const auto count = [&](const SavableStaticItem* object) {
        if (!object || !object->GetEntity().IsActive()) return;
        for (const auto& [key, component] : object->SavableComponents()) {
            if (component)
                census.insert(
                    fmt::format("{} has {} {}", object->InstanceID(), key, component->GetComponentDataJSON()));
        }
    };
    std::ranges::for_each(location->SavableStaticItems(), count);
    std::ranges::for_each(location->SavableContainers(), count);
}

/// The cash machine's balance, a saved value that must go in with the records of the notes it gave and took.
void CountBalances(Census& census) {
    for (engine::Entity* root : engine::Scenes::AllRoots(engine::Inactive::Skip)) {
        for (auto* component : root->GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
            if (component->GetType().name != "ATMMachineController") continue;
            const std::optional<engine::Node> balance = engine::ReadMember(*component, "Balance");
            census.insert(fmt::format("{} has a balance of {}", component->GetEntity().Path(),
                                      balance ? balance->Text() : "none"));
        }
    }
}

/// Whether the item is an avatar, in the bar or in a portal, or inside one of these, which other locations show and
/// save too.
bool IsShared(const SavableItem& item) {
    for (const ItemBase* level = item.GetItemBase(); level; level = level->GetParentContainer()->SelfItem()) {
        const SavableItem* savable = level->GetSavableItem();
        // An avatar goes wherever the player takes it, from the bar of any location.
        if (savable && savable->IsAvatar()) return true;
        if (!level->GetParentContainer()) return false;
        const auto* owner = level->GetParentContainer()->GetEntity().GetComponentInParent<SavableStaticContainer>();
        // The bar's shelves are items_slot_00 and items_slot_10.
        if (owner && (owner->InstanceID().starts_with("items_slot_") ||
                      dynamic_cast<const SavableStaticContainerPortal*>(owner))) {
            return true;
        }
    }
    return false;
}

/// An item that has left the game, as a gift box that is opening, is still there until it has shrunk away, but no save
/// keeps it, wherever it lies.
bool HasLeftTheGame(const SavableItem& item) {
    const ItemBase* base = item.GetItemBase();
    return base && base->IsBeingDestroyed();
}

enum class Shared { Counted, LeftOut };

Census Count(Shared shared = Shared::Counted) {
    Census census;
    std::set<std::string> ids;
    CountHomeStates(census);
    CountBalances(census);
    for (engine::Entity* root : engine::Scenes::AllRoots(engine::Inactive::Skip)) {
        for (const auto* item : root->GetComponentsInChildren<SavableItem>(engine::Inactive::Include)) {
            if (!ids.insert(item->InstanceID()).second) throw ScriptError("there are two of " + item->InstanceID());
            if (HasLeftTheGame(*item) || IsBeingSwallowed(*item) || IsKeptByNoOne(*item) || IsOnTheBuffet(*item)) {
                continue;
            }
            if (shared == Shared::LeftOut && IsShared(*item)) continue;
            census.insert(fmt::format("{} ({}) in {}", item->InstanceID(), item->PrefabName(), PlaceOf(*item)));
        }
        for (const auto* container : root->GetComponentsInChildren<ItemsContainer>(engine::Inactive::Include)) {
            CheckContents(*container);
        }
    }
    return census;
}

std::string Text(const Census& census) { return engine::Join({census.begin(), census.end()}, "\n"); }

// Every save notes its census and its scene in the same step as its records, so that whatever stops the game, the
// census "saved" is that of what the next start finds, and "saved-<scene>" that of each location.
const engine::PhaseHook noteSaves(engine::Phase::BeforeSplash, [] {
    SavableItemsManager::OnSaveGathered.Add(engine::Owner::Process(), [] {
        const std::string& scene = engine::Scenes::Active().Name();
        DataManager::Batch::WriteFile(PathOf(kLastSave), Text(Count()));
        DataManager::Batch::WriteFile(PathOf(kLastSave) + ".scene", scene);
        // The bar and the portals show in more than one location, and the last save of any of them changes them.
        DataManager::Batch::WriteFile(PathOf(std::string(kLastSave) + "-" + scene), Text(Count(Shared::LeftOut)));
    });
});

}  // namespace

void TakeCensus(const std::string& name) { engine::files::WriteAtomically(PathOf(name), Text(Count())); }

Verdict MatchesCensus(const std::string& name) {
    const std::optional<std::string> text = engine::files::Read(PathOf(name));
    if (!text) throw ScriptError(fmt::format("no census '{}' has been taken", name));
    Census now = Count(name.starts_with(std::string(kLastSave) + "-") ? Shared::LeftOut : Shared::Counted);
    std::string differences;
    for (const std::string& line : engine::Split(*text, '\n')) {
        if (!line.empty() && now.erase(line) == 0) differences += "\n  was: " + line;
    }
    for (const std::string& line : now) differences += "\n  is: " + line;
    return {differences.empty(), differences};
}

}  // namespace rozized::drive
