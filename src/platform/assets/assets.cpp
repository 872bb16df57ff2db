/*
 * Turns YAML documents and loader results into assets that one shared Store owns for the rest of
 * the process. Data assets are cached by document in LoadData, which calls Build on a first
 * request; classes with their own loader are cached by type and name in FindWithLoader. Build
 * merges the fields along `extends`, creates the object, fills it, then runs its hooks. CopyAsset
 * stands apart: its result belongs to the caller.
 */
#include "platform/assets/assets.h"

#include <fmt/format.h>

#include <map>
#include <typeindex>

#include "platform/assets/content.h"
#include "platform/core/log.h"
#include "platform/core/ordered_map.h"

namespace engine {
namespace {

// Ends a document that extends itself, directly or in a ring, with an error in place of endless
// recursion.
constexpr int kLongestExtensionChain = 32;

struct Store {
    std::vector<std::unique_ptr<Asset>> owned;
    // Null marks a document that is abstract, failed to build, or has no object yet.
    std::map<const Document*, Asset*> data;
    std::map<std::type_index, std::map<std::string, Asset*, std::less<>>> loaded;
};

Store& State() {
    [[clang::no_destroy]] static Store store;
    return store;
}

using Fields = OrderedMap<std::string, const Node*>;

// Bases go in first, so the nearer document wins: a base with hp 5 and speed 2, extended with hp
// 9, gives hp 9 and speed 2. Values are replaced whole; nested maps are not merged.
void GatherFields(const Node& node, Fields& fields, int depth = 0) {
    if (const Node* base = node.Find("extends")) {
        const auto documents = Content::FindDocuments("data", base->Text());
        if (documents.empty() || depth > kLongestExtensionChain) {
            ReportContentError(base->GetSource(), fmt::format("the asset '{}' cannot be extended", base->Text()));
        } else {
            GatherFields(documents.front()->Root(), fields, depth + 1);
            // A base's name is its own, but its `class` is inherited, so the extending document
            // may leave that out.
            fields.Remove("name");
        }
    }
    for (const auto& [key, value] : node.Members()) {
        if (key != "extends" && key != "abstract") fields[key] = &value;
    }
}

}  // namespace

Asset* Assets::FindWithLoader(std::string_view name, const std::type_info& type, Loader load) {
    auto& known = State().loaded[type];
    if (const auto entry = known.find(name); entry != known.end()) return entry->second;
    std::unique_ptr<Asset> asset = load(std::string(name));
    // A miss is not remembered: the loader is asked again next time.
    if (!asset) return nullptr;
    if (asset->Name().empty()) asset->SetName(std::string(name));
    return known[std::string(name)] = State().owned.emplace_back(std::move(asset)).get();
}

Asset* Assets::FindData(std::string_view name, TypeFilter filter) {
    for (const Document* document : Content::FindDocuments("data", name)) {
        Asset* asset = LoadData(*document);
        if (asset && filter.accepts(*asset)) return asset;
    }
    return nullptr;
}

std::vector<Asset*> Assets::AllData(std::string_view folder) {
    std::vector<Asset*> assets;
    // The slash keeps "data/recipes" from matching "data/recipes_old/a.yaml".
    const std::string below = fmt::format("{}/", folder), file = fmt::format("{}.yaml", folder);
    for (const Document* document : Content::Documents("data")) {
        const std::string_view path = document->path;
        if (!path.starts_with(below) && path != file) continue;
        if (Asset* asset = LoadData(*document)) assets.push_back(asset);
    }
    return assets;
}

Asset* Assets::LoadData(const Document& document) {
    // The null entry goes in before Build, so a cycle of references finds it and does not build
    // the document twice. Map entries stay put while nested loads add more, which keeps the slot's
    // address valid.
    const auto [entry, isNew] = State().data.try_emplace(&document);
    if (isNew && document.Root()["abstract"].AsBool() != true) {
        Build(document.Root(), document.name, nullptr, &entry->second);
    }
    return entry->second;
}

Asset* Assets::ReadUnnamed(const Node& node, const std::type_info& type) {
    return Build(node, node["name"].Text(), TypeInfo::Find(type), nullptr);
}

Asset* Assets::Build(const Node& node, const std::string& name, const TypeInfo* defaultType, Asset** slot) {
    Fields fields;
    GatherFields(node, fields);
    const std::string className = fields.Contains("class") ? fields.At("class")->Text() : "";
    const TypeInfo* type = className.empty() ? defaultType : TypeInfo::Find(className);
    std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
    auto* asset = dynamic_cast<Asset*>(object.get());
    if (!asset) {
        ReportContentError(node.GetSource(), fmt::format("there is no asset class '{}'", className));
        return nullptr;
    }
    State().owned.emplace_back(static_cast<Asset*>(object.release()));
    asset->SetName(name);
    // Known before its fields are read, so that assets can refer to each other.
    if (slot) *slot = asset;

    // The address of the complete object, which can differ from the Asset pointer under multiple
    // inheritance.
    void* whole = dynamic_cast<void*>(asset);
    Reader reader = Reader::ForContent();
    for (const auto& [key, value] : fields) {
        // `name` has already named the asset; it is read as a field only where the class declares
        // one.
        if (key != "class" && (key != "name" || type->FindField(key))) type->ReadField(whole, key, *value, reader);
    }
    const auto given = [&](const std::string& key) { return fields.Contains(key) && !fields.At(key)->IsNull(); };
    type->CheckRequired(whole, given, node.GetSource());
    Guard(asset, [&] {
        asset->OnLoad();
        Problems problems(node.GetSource());
        asset->OnValidate(problems);
    });
    return asset;
}

std::unique_ptr<Asset> Assets::CopyAsset(const Asset& asset) {
    // typeid looks at the object itself, so a copy through a base reference still gets the full
    // class. OnLoad is not run on the copy.
    const TypeInfo* type = TypeInfo::Find(typeid(asset));
    if (!type || !type->create) throw std::logic_error("Only an asset of a registered class can be copied");
    std::unique_ptr<Asset> copy(static_cast<Asset*>(type->create().release()));
    type->Copy(dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(&asset), {});
    copy->SetName(asset.Name());
    return copy;
}

void Assets::ThrowUnknown(std::string_view name, const std::type_info& type) {
    throw std::runtime_error(fmt::format("There is no {} '{}'", detail::ShortName(type), name));
}

void Assets::FailUnknown(const Node& node, Reader& reader, const std::type_info& type) {
    reader.Fail(node, fmt::format("there is no {} {}", detail::ShortName(type), node.ToJson()));
}

}  // namespace engine
