/*
 * Turns the YAML lists of the defaults into the JSON texts of default records. DefaultList parses
 * one file into items, avatars and furniture, and Beside picks by the first folder of a path which
 * lists to parse and under which paths their records go. The content check uses the same parser:
 * CheckLists gives it a CheckContext, with which it also compares the list with the built scene
 * and the templates. Mistakes are reported at their place in the file, and reading goes on, so one
 * run can show several. The static Lists object hands Beside's answers to the store.
 */
#include "items/saving/default_records.h"

#include "items/saving/avatars_scene_data.h"
#include "items/saving/savable_item.h"
#include "items/saving/scene_records.h"
#include "platform/assets/content.h"
#include "platform/scene/scene_builder.h"
#include "save/store/data_manager.h"

namespace rozized {

using engine::Node;

namespace {

constexpr std::string_view kBarList = "SelectionBar";

void Fail(const Node& where, std::string_view message) { engine::ReportContentError(where.GetSource(), message); }

void AllowKeys(const Node& map, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : map.Members()) {
        if (std::ranges::count(allowed, key) == 0) Fail(value, fmt::format("there is no key '{}' here", key));
    }
}

// A file's name serves as the name of its scene and as the folder of its records, except for the
// bar's list.
std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    for (const std::string& file : engine::Content::List("defaults", ".yaml"))
        names.push_back(engine::files::Stem(file));
    return names;
}

/// What the content check knows beyond one list. Playing does without, since that would build every template.
struct CheckContext {
    // Shared by all lists of one check, so that an id used in one file is refused in the next.
    std::unordered_set<std::string> ids;
    /// The fixed objects of the list's scene.
    std::vector<SavableStaticContainer*> furniture;
};

/// The records of one file.
class DefaultList {
public:
    // All reading happens here. Without a file, `exists` stays false and the lists stay empty.
    explicit DefaultList(std::string listName, CheckContext* check = nullptr)
        : name(std::move(listName)), check(check) {
        const Node* root = engine::Content::ReadYaml(fmt::format("defaults/{}.yaml", name));
        if (!root) return;
        exists = true;
        AllowKeys(*root, {"items", "furniture"});
        for (const Node& entry : Entries((*root)["items"])) {
            const bool isAvatar = ReadItem(entry, nullptr, nullptr);
            if (IsBar() && !isAvatar) Fail(entry, "only avatars stand in the bar; items go on its shelves");
        }
        if ((*root)["furniture"].IsList())
            Fail((*root)["furniture"], "'furniture' is a map from ids to what they hold");
        for (const auto& [id, body] : (*root)["furniture"].Members()) ReadFurniture(id, body);
    }

    bool IsBar() const { return name == kBarList; }

    const std::string name;
    bool exists = false;
    std::vector<SavableItemData> items;
    std::vector<SavableItemData> avatars;
    std::vector<SavableStaticContainerData> furniture;

private:
    static const std::vector<Node>& Entries(const Node& list) {
        // Null passes without a report, so that a list can be left out.
        if (!list.IsList() && !list.IsNull()) Fail(list, "expected a list of items");
        return list.Items();
    }

    void ReadFurniture(const std::string& id, const Node& body) {
        SavableStaticContainer* object = nullptr;
        // The bar's shelves are not looked up among a scene's furniture. For a location, an
        // unknown id is reported, and the entry is still read with a null object, so that its
        // other mistakes show too.
        if (check && !IsBar()) {
            const auto found = std::ranges::find(check->furniture, id, &SavableStaticItem::OriginalID);
            if (found == check->furniture.end()) {
                Fail(body, fmt::format("the scene has no savable container with the id '{}'", id));
            } else {
                object = *found;
            }
        }
        AllowKeys(body, {"holds", "state"});
        SavableStaticContainerData record;
        record.id = id;
        ReadState(body["state"], record, object);
        // The short form gives the held items directly; the long form is a map, with them under
        // "holds".
        for (const Node& entry : Entries(body.IsMap() ? body["holds"] : body)) ReadItem(entry, &record, object);
        furniture.push_back(std::move(record));
    }

    /// True for an avatar.
    bool ReadItem(const Node& entry, SavableStaticContainerData* holder, const SavableStaticContainer* holderObject) {
        if (!entry.IsString() && entry.Members().size() != 1) {
            Fail(entry, "an item is written '- Template: [x, y]' or '- Template: {at: [x, y], ...}'");
            return false;
        }
        const std::string& kind = entry.IsString() ? entry.Text() : entry.Members().front().key;
        const Node& body = entry[kind];
        AllowKeys(body, {"at", "in", "id", "holds", "state"});
        engine::Reader reader = engine::Reader::ForContent();

        SavableItemData record;
        const bool isAvatar = kind.starts_with(AvatarSceneInfo::AVATAR_ID_PREFIX);
        record.prefabName = isAvatar ? SavableItemData::AVATAR_PREFAB_NAME : kind;
        // Items are numbered by template within the file: in a list "Park", the second "Ball" gets
        // the id "Park_Ball_2". An item with an id of its own uses up a number too. Adding or
        // removing an entry shifts the ids of the later ones of its kind, and the player's records
        // are found by these ids.
        record.id = isAvatar ? kind : fmt::format("{}_{}_{}", name, kind, ++counts[kind]);
        engine::ReadValue(record.id, body["id"], reader);
        engine::ReadValue(record.position, body.IsMap() ? body["at"] : body, reader);
        record.isInsideOtherObject = holder != nullptr;

        // Outside the check the prototype stays null, and everything below that needs the template
        // is passed over.
        SavableItem* prototype = check ? CheckItem(entry, record) : nullptr;
        ReadState(body["state"], record, prototype);
        // Held items add their ids to this record through the pointer, so they must be read before
        // the record is moved into its list. They therefore stand before their holder there.
        for (const Node& held : Entries(body["holds"])) ReadItem(held, &record, prototype);
        if (holder) {
            int index = 0;
            engine::ReadValue(index, body["in"], reader);
            // A negative index is refused in play as well; the upper bound is known only when the
            // check supplies the holder's object.
            if (index < 0 || (holderObject && index >= std::ssize(holderObject->Containers()))) {
                Fail(entry, fmt::format("'{}' has no container {}", holder->id, index));
                return isAvatar;
            }
            std::vector<IdList>& lists = holder->containersData.list;
            // The position in the list is the index of the container. With "in: 2" on a record
            // that has no lists yet, three are made, and the first two stay empty.
            if (index >= std::ssize(lists)) lists.resize(index + 1);
            lists[index].list.push_back(record.id);
        }
        (isAvatar ? avatars : items).push_back(std::move(record));
        return isAvatar;
    }

    SavableItem* CheckItem(const Node& entry, const SavableItemData& record) {
        // Nothing here stops the reading; a missing template is reported and gives null, which
        // skips the checks that need it.
        if (!check->ids.insert(record.id).second) Fail(entry, fmt::format("the id '{}' is taken", record.id));
        const DefaultRecords::IPresetAvatars* presets = DefaultRecords::IPresetAvatars::Current();
        if (record.IsAvatar() && presets && !presets->Has(record.id)) {
            Fail(entry, fmt::format("there is no preset avatar '{}'", record.id));
        }
        SavableItem* prototype = engine::Template<SavableItem>(record.prefabName).Get();
        if (!prototype) Fail(entry, fmt::format("there is no template '{}' with a SavableItem", record.prefabName));
        return prototype;
    }

    static void ReadState(const Node& state, SavableStaticItemData& record, const SavableStaticItem* object) {
        for (const auto& [key, fields] : state.Members()) {
            // Stored before any check, so the record comes out the same with and without one.
            record.SetComponentJSON(key, fields.ToJson());
            if (!object) continue;
            if (ISavableComponent* component = object->GetSavableComponent(key)) {
                CheckFields(fields, *component);
            } else {
                Fail(fields, fmt::format("'{}' saves no component '{}'", record.id, key));
            }
        }
    }

    static void CheckFields(const Node& fields, ISavableComponent& component) {
        std::optional<Node> written;
        try {
            // The component's own output serves as the model. Only the names of the top fields are
            // compared, not their types or what is nested in them.
            written = Node::ParseJson(component.GetComponentDataJSON());
        } catch (const std::exception&) {
            return;  // Not every component can tell its state before it has been created.
        }
        if (!written) return;
        for (const auto& [field, value] : fields.Members()) {
            if (!written->Find(field)) Fail(value, fmt::format("the saved state has no field '{}'", field));
        }
    }

    CheckContext* check;
    std::unordered_map<std::string, int> counts;
};

// The path is folder, type name, file name, so records of different types may share an id within a
// folder. A second record with the same path replaces the first.
template <class T>
void Add(DefaultRecords::Texts& texts, std::string_view subfolder, std::string_view fileName, const T& record) {
    texts[fmt::format("{}/{}/{}", subfolder, engine::TypeOf<T>().name, fileName)] = engine::ToJson(record);
}

AvatarsSceneData PresetAvatars() {
    AvatarsSceneData presets;
    for (const std::string& name : ListNames()) {
        // No check context is passed, so listing the presets builds no templates. Their order is
        // that of the files and of the avatars read from each, and new presets join the player's
        // list in that order.
        const DefaultList list(name);
        for (const SavableItemData& avatar : list.avatars) {
            presets.avatarSceneInfo.push_back({avatar.id, list.IsBar() ? AvatarSceneInfo::SLOTS : name});
        }
    }
    return presets;
}

void CheckLists() {
    CheckContext context;
    for (const std::string& name : ListNames()) {
        engine::Entity* scene = engine::SceneBuilder::BuildScene(name);
        // The pointers of the previous round lead into a scene that has been destroyed, and must
        // not reach a list that has no scene.
        context.furniture.clear();
        if (scene) {
            context.furniture = scene->GetComponentsInChildren<SavableStaticContainer>(engine::Inactive::Include);
        }
        // Constructing the list is what checks it. This must happen while the scene lives, since
        // the context points at its objects.
        if (!DefaultList(name, &context).IsBar() && !scene) {
            Fail(*engine::Content::ReadYaml(fmt::format("defaults/{}.yaml", name)), "there is no scene of this name");
        }
        if (scene) engine::DestroyNow(*scene);
    }
}

const engine::PhaseHook checkLists(engine::Phase::CheckContent, CheckLists);

/// What the store reads where the player's data has no file.
class Lists final : public IDefaultRecords {
public:
    Lists() { Answer(*this); }
    Texts Beside(std::string_view path) const override { return DefaultRecords::Beside(path); }
};
const Lists lists;

}  // namespace

DefaultRecords::Texts DefaultRecords::Beside(std::string_view path) {
    // Without a slash, `find` gives npos, and the whole path is taken as the folder.
    const std::string folder(path.substr(0, path.find('/')));
    Texts texts;
    if (folder == DataManager::AVATARS_FOLDER) {
        // Only the list is found here; the record of an avatar that starts in a location is filed
        // under that location's folder.
        Add(texts, folder, AvatarsSceneData::FILE_NAME, PresetAvatars());
    } else if (folder == DataManager::ITEMS_BAR_FOLDER) {
        // The bar's avatars get no record here: DefaultItemsLoader makes one for each from its
        // entry in the list.
        const DefaultList bar{std::string(kBarList)};
        for (const auto& shelf : bar.furniture) Add(texts, folder, shelf.id, shelf);
        for (const auto& item : bar.items) Add(texts, folder + "/" + DataManager::DRAGGABLE_ITEMS, item.id, item);
    } else if (const DefaultList location(folder); location.exists) {
        // Items and furniture go into one text for the whole location, while each avatar gets its
        // own, because the loader asks for avatars by id.
        Add(texts, folder, SceneData::FILE_NAME, SceneData{{location.items}, {location.furniture}});
        for (const auto& avatar : location.avatars) Add(texts, folder, avatar.id, avatar);
    }
    // A folder that matches no list gives an empty map.
    return texts;
}

}  // namespace rozized
