/*
 * Serves content/ as raw text, parsed YAML and indexed documents, with in-memory definitions
 * taking the place of files on disk. ReadText looks at the definitions first, and both ReadYaml
 * and IndexFile read through it. Parsed files, listings and folder indexes are filled on first use
 * and kept in one ContentState, so a change to the definitions has to refresh them, as Define and
 * ForgetDefinitions do. The last part gathers the reasons why component classes are not placed and
 * uses them to sort the list of unused ones.
 */
#include "platform/assets/content.h"

#include <fmt/format.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "platform/assets/not_placed.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/reflect/type_info.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

struct Index {
    // A deque, because adding at its end never moves the documents that the pointers below refer
    // to.
    std::deque<Document> storage;
    std::vector<const Document*> inOrder;
    std::map<std::string, std::vector<const Document*>, std::less<>> byName;
};

struct ContentState {
    std::map<std::string, std::string, std::less<>> defined;
    std::map<std::string, Node, std::less<>> parsed;
    std::map<std::string, Index, std::less<>> indexes;
    /// What each listing found, by folder and extension: content does not change while the game runs.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>, std::less<>> listed;
    // Keeps the text behind the c_str() that StartOf hands out: set entries do not move, and none
    // is erased.
    std::set<std::string> fileNames;
};

ContentState& State() {
    [[clang::no_destroy]] static ContentState state;
    return state;
}

Source StartOf(std::string_view path) {
    return {State().fileNames.insert(fmt::format("content/{}", path)).first->c_str(), 1};
}

/// Finds the documents and their names by looking at the starts of lines, so that only those in use are ever parsed.
void IndexFile(Index& index, const std::string& path) {
    Source source = StartOf(path);
    Document document;
    bool hasContent = false;
    const auto finish = [&] {
        // Drops stretches with nothing but blanks and comments, so a file that opens with `---`
        // gains no empty document before it.
        if (!std::exchange(hasContent, false)) return;
        const Document* stored = &index.storage.emplace_back(std::move(document));
        index.inOrder.push_back(stored);
        auto& namesakes = index.byName[stored->name];
        // A defined document goes ahead of its namesakes, so a lookup that takes the first match
        // gets it.
        namesakes.insert(State().defined.contains(path) ? namesakes.begin() : namesakes.end(), stored);
    };
    const auto begin = [&](int line) {
        document = {};
        document.name = files::Stem(path);
        document.path = path;
        document.source = {source.file, line};
    };
    begin(1);
    for (const std::string& line : Split(Content::ReadText(path).value_or(""), '\n')) {
        ++source.line;
        if (line.starts_with("---")) {
            finish();
            begin(source.line);
            continue;
        }
        // Only an unindented `name:` counts, so nested fields cannot rename the document. For
        // `name: Rye # old` the comment is found at 9, and the 4 characters from 5 on trim to
        // "Rye". With no comment the length is huge and takes the rest of the line.
        if (line.starts_with("name:")) document.name = ReplaceAll(Trim(line.substr(5, line.find(" #") - 5)), "\"", "");
        hasContent |= !Trim(line).empty() && !Trim(line).starts_with('#');
        // Blank and comment lines are kept too; otherwise the lines counted in the parsed text
        // would drift from those of the file.
        document.text.append(line).push_back('\n');
    }
    finish();
}

/// Takes a file's documents out of the index; they stay in its storage, since assets and prototypes are known by them.
void Unindex(Index& index, std::string_view path) {
    const auto ofFile = [&](const Document* document) { return document->path == path; };
    std::erase_if(index.inOrder, ofFile);
    // A name may be left with an empty list, which FindDocuments returns just as it does for an
    // unknown name.
    for (auto& [name, namesakes] : index.byName) std::erase_if(namesakes, ofFile);
}

/// Definitions last until the engine shuts down: the next start sees the files of content/ alone again.
void ForgetDefinitions() {
    ContentState& state = State();
    if (state.defined.empty()) return;
    // Emptied before the files are indexed again, since ReadText and IndexFile would otherwise
    // still find the definitions.
    const auto defined = std::exchange(state.defined, {});
    state.listed.clear();
    for (const auto& [path, text] : defined) {
        state.parsed.erase(path);
        for (auto& [folder, index] : state.indexes) {
            if (!path.starts_with(folder + "/")) continue;
            Unindex(index, path);
            // The file that the definition stood in for.
            if (files::IsFile(Content::FullPath(path))) IndexFile(index, path);
        }
    }
}

const PhaseHook forgetAtShutdown(Phase::Shutdown, ForgetDefinitions);

const Index& IndexOf(std::string_view folder) {
    // Built once for each folder. Definitions made earlier are included, because List adds them to
    // the files on disk.
    if (const auto known = State().indexes.find(folder); known != State().indexes.end()) return known->second;
    Index& index = State().indexes[std::string(folder)];
    for (const std::string& path : Content::List(folder, ".yaml")) IndexFile(index, path);
    return index;
}

}  // namespace

const Node& Document::Root() const {
    // The parsed tree then stays as long as the document, so pointers to its nodes remain valid.
    if (!root) root = Node::ParseYaml(text, source);
    return *root;
}

std::string Content::FullPath(std::string_view path) {
    return fmt::format("{}/content/{}", Application::ProgramPath(), path);
}

std::string Content::BakedPath(std::string_view path) {
    return fmt::format("{}/baked/{}", Application::ProgramPath(), path);
}

bool Content::Exists(std::string_view path) { return State().defined.contains(path) || files::IsFile(FullPath(path)); }

std::optional<std::string> Content::ReadText(std::string_view path) {
    if (const auto defined = State().defined.find(path); defined != State().defined.end()) return defined->second;
    return files::StaysInside(path) ? files::Read(FullPath(path)) : std::nullopt;
}

// The pointer holds until the path is defined anew or its definition is forgotten, as both erase
// the parsed node. A missing file is not remembered, so a later Define can still supply it.
const Node* Content::ReadYaml(std::string_view path) {
    if (const auto known = State().parsed.find(path); known != State().parsed.end()) return &known->second;
    const std::optional<std::string> text = ReadText(path);
    return text ? &(State().parsed[std::string(path)] = Node::ParseYaml(*text, StartOf(path))) : nullptr;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    auto key = std::pair(std::string(folder), std::string(extension));
    if (const auto found = State().listed.find(key); found != State().listed.end()) return found->second;
    // A set both sorts the paths and merges a definition with the file it stands in for.
    std::set<std::string> paths;
    // FullPath("") ends in a slash, so cutting off its length leaves paths such as
    // "data/bread.yaml".
    const std::size_t rootLength = FullPath("").size();
    // With an error code, a folder that does not exist gives an empty walk and no exception;
    // definitions below it are still listed.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FullPath(folder), missing)) {
        const std::string& path = entry.path().native();
        if (entry.is_regular_file() && path.ends_with(extension)) paths.insert(path.substr(rootLength));
    }
    for (const auto& [path, text] : State().defined) {
        if (path.starts_with(std::string(folder) + "/") && path.ends_with(extension)) paths.insert(path);
    }
    return State().listed[std::move(key)] = {paths.begin(), paths.end()};
}

const Node& Content::Project() {
    if (const Node* project = ReadYaml("project.yaml")) return *project;
    throw std::runtime_error("The game's content is missing: there is no " + FullPath("project.yaml"));
}

// The vector itself, not a copy: Define and the shutdown hook change it, so no loop over it may
// span them.
const std::vector<const Document*>& Content::Documents(std::string_view folder) { return IndexOf(folder).inOrder; }

// Returned by value, so a caller can go on looping even if the index changes meanwhile.
std::vector<const Document*> Content::FindDocuments(std::string_view folder, std::string_view name) {
    const Index& index = IndexOf(folder);
    const auto namesakes = index.byName.find(name);
    return namesakes == index.byName.end() ? std::vector<const Document*>() : namesakes->second;
}

void Content::Define(const std::string& path, std::string text) {
    State().defined[path] = std::move(text);
    State().parsed.erase(path);
    State().listed.clear();
    // Only indexes that exist need this; one built later picks the definition up by itself.
    for (auto& [folder, index] : State().indexes) {
        if (!path.starts_with(folder + "/")) continue;
        // Assets built from the old documents keep them. The new ones have other addresses, so
        // Assets, which caches by address, builds them afresh.
        Unindex(index, path);
        IndexFile(index, path);
    }
}

namespace {

std::map<std::string, std::string, std::less<>>& NotPlacedReasons() {
    // Inside a function, so that it is constructed on the first call: marks are made while the
    // statics of other source files are initialised, in no fixed order between files.
    static std::map<std::string, std::string, std::less<>> reasons;
    return reasons;
}

}  // namespace

bool MarkNotPlaced(const char* className, const char* why) {
    NotPlacedReasons()[className] = why;
    // The value only gives the macro's static something to be initialised with.
    return true;
}

std::string NotPlacedBecause(const std::string& className) {
    const auto found = NotPlacedReasons().find(className);
    return found == NotPlacedReasons().end() ? "" : found->second;
}

std::vector<std::string> Content::UnusedComponents() {
    std::vector<std::string> names;
    std::vector<std::string> meantSo;
    for (const TypeInfo* type : TypeInfo::All()) {
        // Classes that cannot be created are left out, as content could not place them anyway.
        if (!type->isComponent || !type->create || type->usedByContent) continue;
        const std::string why = NotPlacedBecause(type->name);
        if (why.empty()) {
            names.push_back(type->name);
        } else {
            meantSo.push_back(type->name + " (" + why + ")");
        }
    }
    // Unexplained classes come first, then the marked ones with their reason, as in "Turret (made
    // by code)".
    names.insert(names.end(), meantSo.begin(), meantSo.end());
    return names;
}

}  // namespace engine
