/*
 * Turns lines of typed text into items in the current location. OnSubmit starts a routine that
 * splits the text, looks up a template name for each line, awaits its prefab and places a copy
 * near the camera. The names come from an ItemPrefabsData list, which OnCreate fills from the
 * content if it is empty. SpawnSelf makes a second copy of the panel that can be shown or hidden.
 */
#include "devtools/cheats/spawn_item_by_id.h"

#include <regex>

#include "devtools/console/debug_console.h"
#include "foundation/scenes/active_scene.h"
#include "items/drag/item_draggable.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "platform/assets/content.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets/ui_input_field.h"

namespace rozized {
namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view piece) {
    // Both sides are lowered, so the letter case of the typed text and of the template name makes
    // no difference.
    return engine::Contains(engine::ToLower(text), engine::ToLower(piece));
}

// Splits at "\n", "\r" or "\r\n", so "a\r\nb" gives "a" and "b" with no empty line between. Empty
// text gives one empty line, and a break at the end adds one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(std::exchange(line, {}));
            // Steps over the "\n" of a "\r\n" pair, which would otherwise count as a second break.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

ENGINE_REGISTER(ItemPrefabsData);
ENGINE_REGISTER(SpawnItemByIDManager);

void ItemPrefabsData::Describe(engine::Type<ItemPrefabsData>& type) {
    type.Field("itemPrefabData", &ItemPrefabsData::itemPrefabData);
}

void ItemPrefabsData::FillFromContent() {
    // Emptied first, so that a repeated call does not list names twice.
    Clear();
    // The name must begin with an id followed by an underscore: "I_12_3_Chair" is listed, while
    // "I_12_3" and "Old_I_12_3_Chair" are not.
    static const std::regex item("^" + std::string(REGEX_PATTERN) + "_");
    for (const engine::Document* document : engine::Content::Documents("templates")) {
        if (std::regex_search(document->name, item)) AddItem(document->name);
    }
}

std::optional<std::string> ItemPrefabsData::GetPrefabName(std::string_view text) const {
    static const std::regex id(REGEX_PATTERN);
    const std::string whole(text);
    std::vector<std::string> ids;
    for (auto match = std::sregex_iterator(whole.begin(), whole.end(), id); match != std::sregex_iterator(); ++match) {
        ids.push_back(match->str());
    }
    // The order of the names decides, not the order of the ids: for text with two ids, the result
    // is the first name in the list that holds either of them.
    for (const std::string& name : itemPrefabData) {
        if (std::ranges::any_of(ids, [&](const std::string& each) { return ContainsIgnoringCase(name, each); })) {
            return name;
        }
        // A name that holds the whole text also holds any id inside it, so this test matters only
        // for text without a recognised id. Such text may be part of a name, or an id in lower
        // case like "i_12_3", which the case-sensitive pattern does not find.
        if (ContainsIgnoringCase(name, whole)) return name;
    }
    return std::nullopt;
}

void SpawnItemByIDManager::Describe(engine::Type<SpawnItemByIDManager>& type) {
    type.Field("inputField", &SpawnItemByIDManager::inputField).Required();
    type.Field("data", &SpawnItemByIDManager::data).Required();
    type.Method("SpawnSelf", &SpawnItemByIDManager::SpawnSelf);
}

std::optional<std::string> SpawnItemByIDManager::GetPrefabName(std::string_view text) const {
    return data->GetPrefabName(text);
}

void SpawnItemByIDManager::OnCreate() {
    inputField->OnSubmit.Add(this, &SpawnItemByIDManager::OnSubmit);
    // A list that already has names is left alone, which also keeps its order, and that order
    // decides between matches.
    if (data->IsEmpty()) data->FillFromContent();
}

void SpawnItemByIDManager::SpawnSelf() {
    if (spawnedManager) {
        spawnedManager->SetActive(!spawnedManager->IsActiveSelf());
        return;
    }
    // Beside the console's command field, so that it stays over the game when the console closes.
    DebugConsole* console = DebugConsole::Instance();
    spawnedManager = &engine::Instantiate(
        GetEntity(), {.parent = console ? console->CommandFieldParent() : nullptr, .active = true});
}

void SpawnItemByIDManager::OnSubmit(const std::string& text) {
    // Outside an area scene the text is ignored and stays in the field, since only Spawn clears
    // it.
    if (!IsAreaScene(ActiveScene::Enum())) return;
    Start(Spawn(text));
}

// The text is taken by value because the routine can pause while a prefab loads and must not
// depend on the caller's string.
engine::Routine SpawnItemByIDManager::Spawn(std::string text) {
    for (const std::string& line : Lines(text)) {
        // A blank line would match the first entry of all.
        if (engine::Trim(line).empty()) continue;
        const std::optional<std::string> name = GetPrefabName(line);
        if (!name) continue;
        const engine::Ref<SavableItem> prototype = co_await SavableItemLoader::GetPrefabObject(*name);
        // Fetched after the wait and anew for each line, because the main camera may have changed
        // while the prefab loaded.
        const engine::Camera* camera = engine::Camera::Main();
        // A line whose prefab or camera is missing is skipped, and the lines after it are still
        // tried.
        if (!prototype || !camera) continue;
        const engine::Vec3 at = camera->GetEntity().Position() + engine::Vec3(0, 2, 0);
        // On the items' plane, not at the camera's depth.
        SavableItem& copy = engine::Instantiate(*prototype, {.position = engine::Vec3(at.x, at.y, 0)});
        if (auto* item = copy.GetComponent<ItemDraggable>()) {
            // The random shift of up to 2 units to either side spreads out several items spawned
            // from one text.
            item->FindNewPlacementAtCameraCenter({engine::Random::Range(-2.0f, 2.0f), 0});
        }
    }
    inputField->SetText("");
}

}  // namespace rozized
