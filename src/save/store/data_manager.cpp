/*
 * Finds the JSON texts of the game's own records for the loading templates, which parse them. A
 * single record comes from its resource file, and from the default records only when there is no
 * such file; a folder read returns both kinds together, files first.
 */
#include "save/store/data_manager.h"

#include "platform/assets/content.h"
#include "platform/scene/resources.h"

namespace rozized {

std::string DataManager::SceneItemsSavingSubfolder() { return engine::Scenes::Active().Name(); }

std::string DataManager::ResourcePath(std::string_view type, std::string_view fileName, std::string_view subfolder) {
    std::string path = subfolder.empty() ? std::string(type) : fmt::format("{}/{}", subfolder, type);
    return fileName.empty() ? path : fmt::format("{}/{}", path, fileName);
}

std::optional<std::string> DataManager::ReadResource(const std::string& path) {
    if (auto text = engine::Resources::LoadText(fmt::format("{}/{}{}", DATA_FOLDER_NAME, path, JSON_EXTENSION))) {
        return text;
    }
    const IDefaultRecords* defaults = IDefaultRecords::Current();
    if (!defaults) return std::nullopt;
    // Held in a local because Find returns a pointer into it.
    const IDefaultRecords::Texts made = defaults->Beside(path);
    const std::string* text = made.Find(path);
    return text ? std::optional(*text) : std::nullopt;
}

std::vector<std::string> DataManager::ReadResources(const std::string& folder) {
    std::vector<std::string> texts;
    if (const auto resolved = engine::Resources::Resolve(fmt::format("{}/{}", DATA_FOLDER_NAME, folder))) {
        for (const std::string& file : engine::Content::List(*resolved, JSON_EXTENSION)) {
            // An unreadable file still adds an empty text, which is left to the caller's parsing.
            texts.push_back(engine::Content::ReadText(file).value_or(""));
        }
    }
    const IDefaultRecords* defaults = IDefaultRecords::Current();
    for (const auto& [path, text] : defaults ? defaults->Beside(folder) : IDefaultRecords::Texts()) {
        // Beside matches by the first folder only, so deeper paths are filtered here. The slash
        // keeps "A/Item" from taking in "A/ItemSet/x".
        if (path.starts_with(folder + "/")) texts.push_back(text);
    }
    return texts;
}

}  // namespace rozized
