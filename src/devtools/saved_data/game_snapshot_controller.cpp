/*
 * Captures the game's saved files as snapshots, in a local folder or on a service, and puts one
 * back in place of the live state. Each operation takes its storage's path: local work runs to its
 * end in the call, online work checks the token and address, sends a request and goes on in the
 * reply's callback. The two meet, as an upload zips a temporary local snapshot, and both loads
 * fill a staging folder that ReplaceStateWith swaps in through one journal. Outcomes are mostly
 * raised as events, and the online calls share one session token.
 */
#include "devtools/saved_data/game_snapshot_controller.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "platform/device/device.h"
#include "platform/net/crypto.h"
#include "platform/net/http.h"
#include "platform/net/multipart.h"
#include "platform/net/uri.h"
#include "platform/reflect/node.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/storage/zip_utils.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"
#include "services/storage/saved_data_file.h"

namespace rozized {
namespace {

namespace fs = std::filesystem;
using Message = GameSnapshotController::Message;
using Type = Message::Type;

std::string Data() { return engine::Application::PersistentDataPath(); }

/// A list of names and addresses, and a snapshot of the saved state, with room to spare; the archive is unpacked
/// within ZipUtils' limits.
constexpr std::size_t kLargestList = 1 << 20;
constexpr std::size_t kLargestArchive = 16 << 20;

std::chrono::system_clock::time_point FolderCreationTime(const std::string& path) {
    // The birth time is used where the file system keeps one; stx_mask tells whether it was filled
    // in, so the field must not be read without that test. Otherwise the last change stands in,
    // and a path that cannot be read gives the clock's zero.
    struct statx info{};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
        const auto& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
        return std::chrono::system_clock::time_point(std::chrono::seconds(stamp.tv_sec));
    }
    return {};
}

/// The service's date text, read in the general forms: "2024-05-01 10:20:30", with "T", or a date alone.
std::chrono::system_clock::time_point ParseDate(const std::string& text) {
    // The date alone must come last, since it also fits the start of the longer forms and would
    // drop their time. "2024-05-01 10:20:30" fails the first form at the space, where "T" is
    // wanted, and is read whole by the second. Text after a matched form is ignored.
    for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm parts{};
        std::istringstream stream(text);
        stream >> std::get_time(&parts, format);
        if (!stream.fail()) {
            // Lets mktime find out whether summer time applied; the zero from the initialiser
            // would mean that it did not and could shift a summer time by an hour. The text is
            // read as local time, and the row's label turns it back the same way.
            parts.tm_isdst = -1;
            // A year that the clock cannot hold, as 1013, reads as no date.
            constexpr auto kLimit =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count();
            // With a clock that counts nanoseconds, kLimit is 9,223,372,036 seconds, some 292
            // years to either side of 1970; a value beyond it would overflow in from_time_t.
            const std::time_t seconds = std::mktime(&parts);
            if (seconds <= -kLimit || seconds >= kLimit) return {};
            return std::chrono::system_clock::from_time_t(seconds);
        }
    }
    return {};
}

/// Only HTTPS, whose certificates the engine checks, leaves this machine.
bool IsAllowedAddress(const std::string& url) {
    const std::optional<engine::Uri> uri = engine::Uri::Parse(url);
    if (!uri) return false;
    return uri->scheme == "https" || (uri->scheme == "http" && engine::Http::NamesThisMachine(url));
}

/// Whether the folder holds what every save of the game is made of: the saved values and at least one record. An
/// archive with nothing in it, or with other files only, would put an empty game in the place of the player's.
bool HoldsASave(const std::string& folder) {
    // With an error code these file system calls do not throw, so a missing main file or records
    // folder simply gives false. The walk stops at the first regular file; folders alone do not
    // count.
    std::error_code error;
    if (!fs::is_regular_file(fs::path(folder) / SavedDataFile::kMainName, error)) return false;
    const fs::path records = fs::path(folder) / DataManager::ROOT_DATA_FOLDER_NAME;
    for (auto it = fs::recursive_directory_iterator(records, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file(error)) return true;
    }
    return false;
}

std::optional<engine::Node> ReadObject(std::string_view body) {
    if (body.empty()) return std::nullopt;
    std::optional<engine::Node> node = engine::Node::ParseJson(body);
    if (!node || !node->IsMap()) return std::nullopt;
    return node;
}

std::string Field(const engine::Node& node, std::string_view key) {
    const engine::Node* value = node.Find(key);
    return value && value->IsScalar() ? value->Text() : "";
}

}  // namespace

// The token is held in memory for all the online calls; clearing it here means that a login does
// not outlast the engine, even if the process does.
const engine::PhaseHook GameSnapshotController::forgetLoginAtShutdown(engine::Phase::Shutdown,
                                                                      [] { session_token.clear(); });

namespace snapshot_data {

std::optional<BaseResponse> ReadBaseResponse(std::string_view body) {
    const auto node = ReadObject(body);
    if (!node) return std::nullopt;
    return BaseResponse{Field(*node, "status")};
}

std::optional<LoginResponse> ReadLoginResponse(std::string_view body) {
    const auto node = ReadObject(body);
    if (!node) return std::nullopt;
    LoginResponse response;
    response.status = Field(*node, "status");
    response.SID = Field(*node, "SID");
    return response;
}

std::optional<GetSnapshotsResponse> ReadGetSnapshotsResponse(std::string_view body) {
    const auto node = ReadObject(body);
    if (!node) return std::nullopt;
    GetSnapshotsResponse response;
    response.status = Field(*node, "status");
    // A reply without a list of files is still read, with no files, and an item that is not a map
    // is passed over without losing the rest.
    if (const engine::Node* files = node->Find("files"); files && files->IsList()) {
        for (const engine::Node& file : files->Items()) {
            if (!file.IsMap()) continue;
            response.files.push_back({Field(file, "creation_date"), Field(file, "name"), Field(file, "url")});
        }
    }
    return response;
}

std::vector<GameSnapshot> GetSnapshotsResponse::GetGameSnapshots() const {
    std::vector<GameSnapshot> snapshots;
    for (const File& file : files) {
        // For an online snapshot the path is the address to download from, which LoadOnline uses;
        // for a local one it is the folder. An unreadable date becomes the clock's zero.
        snapshots.push_back({SnapshotStorageType::Online, ParseDate(file.creation_date), file.name, file.url});
    }
    return snapshots;
}

}  // namespace snapshot_data

engine::Color GameSnapshotController::Message::GetTextColor() const {
    switch (type) {
        case Type::Success: return {0, 1, 0, 1};
        case Type::Warning: return {1, 235 / 255.0f, 4 / 255.0f, 1};
        case Type::Error: return {1, 0, 0, 1};
        default: return {1, 1, 1, 1};
    }
}

// Each is a piece of text looked for anywhere in the path within the data folder, not a folder
// name. What matches is left out of snapshots and is not removed by a load or a reset, so a piece
// that is too broad would quietly keep save files out.
const std::vector<std::string>& GameSnapshotController::files_exclude_paths() {
    // The fourth is the folder where the engine keeps its own runtime files.
    static const std::vector<std::string> paths = {"game_snapshots", "app_config", "cache/",     "engine/",
                                                   "services_info",  "ads_cache/", "no_backup/", ".DS_Store"};
    return paths;
}

std::string GameSnapshotController::SnapshotsFolder() { return Data() + "/" + FOLDER_NAME_GAME_SNAPSHOTS; }

// Lists folders as well as files, as full paths with a folder before its contents; callers must
// tell them apart. A data folder that is not there gives an empty list.
std::vector<std::string> GameSnapshotController::GetCachedFiles() {
    std::vector<std::string> found;
    const fs::path root = Data();
    std::error_code error;
    std::vector<fs::path> entries;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        // Matched within the data folder, so that where that folder lies does not matter.
        const std::string relative = entry.lexically_relative(root).generic_string();
        // "engine/log.txt" holds "engine/" and is left out. The folder entry itself is just
        // "engine", without the slash, and stays in the list; BuildLocalSnapshot prunes it again
        // as an empty folder, and the callers that delete skip folders.
        const bool excluded = std::ranges::any_of(files_exclude_paths(), [&](const std::string& fragment) {
            return relative.find(fragment) != relative.npos;
        });
        if (!excluded) found.push_back(entry.string());
    }
    return found;
}

// Names are joined to the snapshots folder, so each must be a single path element: in RemoveLocal
// an empty name would point at the whole folder, and ".." at the one above it. A refusal is only
// logged; no event reaches the panel.
bool GameSnapshotController::IsValidName(const std::string& name, std::string_view operation) {
    if (name.empty()) {
        engine::LogWarning(fmt::format("GameSnapshotController::{} Empty game snapshot name provided", operation));
        return false;
    }
    if (name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        engine::LogWarning(fmt::format("GameSnapshotController::{} Invalid game snapshot name provided", operation));
        return false;
    }
    return true;
}

void GameSnapshotController::CreateSnapshot(const std::string& name, SnapshotStorageType type) {
    if (type == SnapshotStorageType::Local) {
        CreateSnapshotLocal(name);
    } else {
        CreateOnline(name);
    }
}

void GameSnapshotController::Load(const GameSnapshot& snapshot) {
    if (!IsValidName(snapshot.name, "Load")) return;
    if (snapshot.storage_type == SnapshotStorageType::Local) {
        LoadLocal(snapshot);
    } else {
        LoadOnline(snapshot);
    }
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& snapshot) {
    if (!IsValidName(snapshot.name, "RemoveSnapshot")) return;
    if (snapshot.storage_type == SnapshotStorageType::Local) {
        RemoveLocal(snapshot);
    } else {
        RemoveOnline(snapshot);
    }
}

// Makes a new empty folder under a unique name, so that two operations do not share one. The
// caller owns it and must see that it is removed, whether by itself or through ReplaceStateWith.
std::string GameSnapshotController::NewStagingFolder() {
    // Beside the snapshots, so the file set never holds it and a rename into place stays on one disk.
    const std::string folder = SnapshotsFolder() + ".staging/" + engine::crypto::NewGuid();
    engine::files::MakeFolders(folder);
    return folder;
}

bool GameSnapshotController::BuildLocalSnapshot(const std::string& folder) {
    const std::size_t prefix = Data().size();
    for (const std::string& entry : GetCachedFiles()) {
        // For data in "/data/app", 9 characters long, "/data/app/slots/a.dat" leaves
        // "/slots/a.dat" and then "slots/a.dat". The leading slash has to go: joining an absolute
        // path to a folder drops the folder, and the target would lie outside the snapshot.
        std::string relative = entry.substr(prefix);
        relative.erase(0, relative.find_first_not_of('/'));
        const fs::path target = fs::path(folder) / relative;
        if (fs::is_directory(entry)) {
            fs::create_directories(target);
        } else {
            fs::create_directories(target.parent_path());
            fs::copy_file(entry, target);
        }
    }
    // Prune empty folders, deepest first; the snapshot's own folder stays.
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    // Sorting through reverse iterators gives descending order, so "a/b" comes before "a". If "a"
    // held only an empty "b", it is empty itself by the time it is tested and goes too.
    std::sort(folders.rbegin(), folders.rend());
    for (const fs::path& path : folders) {
        if (fs::is_empty(path)) fs::remove(path);
    }
    return true;
}

// Builds the snapshot in a staging folder and renames it into place, replacing one of the same
// name. Success raises nothing, so a caller such as CreateOnline looks the result up; failure is
// logged and raised.
void GameSnapshotController::CreateSnapshotLocal(const std::string& name) {
    if (!IsValidName(name, "CreateSnapshotLocal")) return;
    // The store's pending changes belong in the snapshot, and a file half written must not be copied.
    SavedData::Save();
    // Comes after Save, so that the wait covers what Save writes.
    SavedData::WaitForWrites();
    const std::string staging = NewStagingFolder();
    const std::string built = staging + "/new";
    const std::string target = SnapshotsFolder() + "/" + name;
    try {
        // Nor a save that is still going in.
        DataManager::FinishLastSave();
        fs::create_directories(built);
        BuildLocalSnapshot(built);
        fs::create_directories(SnapshotsFolder());
        // The old snapshot goes only once the new one is whole.
        if (fs::exists(target)) fs::rename(target, staging + "/old");
        fs::rename(built, target);
    } catch (const std::exception& exception) {
        engine::LogError(fmt::format("GameSnapshotController::CreateSnapshotLocal, Failed creating snapshot '{}': {}",
                                     name, exception.what()));
        // The target is missing while "old" exists only if the failure fell between the two
        // renames; the old snapshot is then put back. This must happen before the staging folder
        // is removed, as that is where the old one lies.
        if (!fs::exists(target) && fs::exists(staging + "/old")) {
            std::error_code ignored;
            fs::rename(staging + "/old", target, ignored);
        }
        Raise("Failed creating snapshot. Check console for details.", Type::Error);
    }
    std::error_code ignored;
    fs::remove_all(staging, ignored);
}

std::vector<GameSnapshot> GameSnapshotController::GetLocalSnapshots() {
    std::vector<GameSnapshot> snapshots;
    try {
        if (!fs::is_directory(SnapshotsFolder())) return {};
        for (const auto& entry : fs::directory_iterator(SnapshotsFolder())) {
            if (!entry.is_directory()) continue;
            const std::string path = entry.path().string();
            snapshots.push_back(
                {SnapshotStorageType::Local, FolderCreationTime(path), entry.path().filename().string(), path});
        }
    } catch (const std::exception&) {
        return {};
    }
    return snapshots;
}

// Answers nothing for a name that is no single path element or has no folder, and logs neither.
// CreateOnline uses it to learn whether its temporary snapshot was made.
std::optional<GameSnapshot> GameSnapshotController::GetLocalSnapshot(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return std::nullopt;
    const std::string path = SnapshotsFolder() + "/" + name;
    std::error_code error;
    if (!fs::is_directory(path + "/", error)) return std::nullopt;
    return GameSnapshot{SnapshotStorageType::Local, FolderCreationTime(path), name, path};
}

void GameSnapshotController::DeleteCachedFiles() {
    try {
        // A save still under way could otherwise write its files after the loop has deleted the
        // old ones.
        DataManager::FinishLastSave();
    } catch (const engine::files::Error& error) {
        // Its files go with the others all the same.
        engine::LogWarning(error.what());
    }
    for (const std::string& entry : GetCachedFiles()) {
        std::error_code error;
        if (!fs::is_directory(entry, error)) fs::remove(entry, error);
    }
    // The files went without the data manager's own calls, so it has to be told.
    DataManager::NoteOutsideChange();
}

void GameSnapshotController::ResetSavedData() {
    SavedData::Clear();
    DeleteCachedFiles();
    Raise("Saved data resetted", Type::Success);
}

// Takes over the staging folder and removes it before it returns, with either answer, so callers
// must not use it afterwards. False means that the load did not go through, and the caller raises
// the message for it.
bool GameSnapshotController::ReplaceStateWith(const std::string& stagingFolder) {
    // Every file goes out and every staged one in through the records' journal, so that a kill or a full disk
    // leaves the state before or the whole snapshot, never a mix; a start finishes a journal that was ready.
    SavedData::WaitForWrites();
    std::error_code ignored;
    if (!HoldsASave(stagingFolder)) {
        engine::LogWarning(fmt::format("The snapshot holds no saved game (no {} or no record in {}), and is not loaded",
                                       SavedDataFile::kMainName, DataManager::ROOT_DATA_FOLDER_NAME));
        fs::remove_all(stagingFolder, ignored);
        return false;
    }
    try {
        DataManager::Batch batch;
        // Removals are entered before the writes, so a path that is in both the live state and the
        // snapshot ends with the snapshot's bytes.
        for (const std::string& entry : GetCachedFiles()) {
            if (!fs::is_directory(entry)) DataManager::Batch::RemoveFile(entry);
        }
        for (const auto& entry : fs::recursive_directory_iterator(stagingFolder)) {
            if (entry.is_directory()) continue;
            const std::optional<std::string> bytes = engine::files::Read(entry.path().string());
            if (!bytes) throw engine::files::Error("Cannot read the staged " + entry.path().string());
            const fs::path target = fs::path(Data()) / entry.path().lexically_relative(stagingFolder);
            DataManager::Batch::WriteFile(target.string(), *bytes);
        }
        batch.Commit();
        // Every record may be another now, under whatever spelling of its path the snapshot used.
        DataManager::NoteOutsideChange();
    } catch (const engine::files::Error& error) {
        engine::LogError(fmt::format("The snapshot could not be put in whole: {}", error.what()));
        fs::remove_all(stagingFolder, ignored);
        return false;
    }
    fs::remove_all(stagingFolder, ignored);
    // Only after the commit, so a failed load leaves the preferences alone. Init comes last, when
    // the new files are in place, and the message raised here is soon followed by the caller's own
    // about the loaded snapshot.
    engine::Preferences::Clear();
    Raise("Saved data resetted", Type::Success);
    SavedData::Init();
    return true;
}

void GameSnapshotController::LoadLocal(const GameSnapshot& snapshot) {
    const std::string& name = snapshot.name;
    const std::string folder = SnapshotsFolder() + "/" + name;
    if (!fs::is_directory(folder)) {
        const std::string text = "Failed loading '" + name + "' snapshot. Path doesn't exist.";
        engine::LogWarning(text);
        Raise(text, Type::Warning);
        return;
    }
    const std::string staging = NewStagingFolder();
    try {
        // Copied aside first: the live state is touched only once every file has been read.
        fs::copy(folder, staging, fs::copy_options::recursive);
    } catch (const std::exception& exception) {
        engine::LogError(fmt::format("GameSnapshotController::Load, Failed copying '{}': {}", name, exception.what()));
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        Raise("Failed to load '" + name + "'", Type::Error);
        return;
    }
    if (!ReplaceStateWith(staging)) return Raise("Failed to load '" + name + "'", Type::Error);
    Raise("Loaded '" + name + "'", Type::Success);
}

void GameSnapshotController::RemoveLocal(const GameSnapshot& snapshot) {
    std::error_code error;
    // A folder that is already gone is no error for remove_all, so the event is raised and the
    // panel lists anew. On a failure there is no event and the row stays.
    fs::remove_all(SnapshotsFolder() + "/" + snapshot.name, error);
    if (error) {
        engine::LogInfo("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: " +
                        error.message());
        Raise("Failed removing snapshot directory. Check console for details.", Type::Error);
        return;
    }
    OnSnapshotDeletedEvent.Raise(snapshot);
}

// The local path calls back before this returns; the online path later, or at once with an empty
// list if there is no token or usable address. Callers must be ready for both.
void GameSnapshotController::GetSnapshots(SnapshotStorageType type,
                                          std::function<void(std::vector<GameSnapshot>)> onDone) {
    if (type == SnapshotStorageType::Local) {
        onDone(GetLocalSnapshots());
    } else {
        GetOnline(std::move(onDone));
    }
}

// The service.

std::string GameSnapshotController::GET_SESSION_TOKEN_URL() {
    return engine::Settings::Get(SETTING_SERVICE_ADDRESS) + "/saved_data_manager/login";
}
std::string GameSnapshotController::GET_SNAPSHOTS_URL() {
    return engine::Settings::Get(SETTING_SERVICE_ADDRESS) + "/saved_data_manager/get";
}
std::string GameSnapshotController::CREATE_SNAPSHOT_URL() {
    return engine::Settings::Get(SETTING_SERVICE_ADDRESS) + "/saved_data_manager/upload";
}
std::string GameSnapshotController::DELETE_SNAPSHOTS_URL() {
    return engine::Settings::Get(SETTING_SERVICE_ADDRESS) + "/saved_data_manager/delete";
}

// Gives back the address unchanged if it may be used, or empty text after raising the failure
// event, so callers need only give up. The setting is tested by itself, because an unset one still
// makes a non-empty text that starts with "/saved_data_manager/".
std::string GameSnapshotController::ServiceUrl(const std::string& url) {
    if (engine::Settings::Get(SETTING_SERVICE_ADDRESS).empty()) {
        engine::LogWarning("GameSnapshotController: the snapshot service's address is not set");
        FailedCommunicatingWithServerEvent.Raise();
        return "";
    }
    if (!IsAllowedAddress(url)) {
        engine::LogWarning("GameSnapshotController: the snapshot service must be reached over HTTPS");
        FailedCommunicatingWithServerEvent.Raise();
        return "";
    }
    return url;
}

// Starts the query, so further parameters are added with "&": token "T" and bundle "B" give
// "?T&bundle_id=B". The token is then part of the address, so error texts go through Scrubbed
// before they are logged.
std::string GameSnapshotController::AuthQuery() {
    return "?" + session_token + "&bundle_id=" + engine::Device::BundleId();
}

std::string GameSnapshotController::Scrubbed(std::string text) {
    // Must come first: an empty token is found at each position, and the loop would insert stars
    // without end.
    if (session_token.empty()) return text;
    for (auto at = text.find(session_token); at != std::string::npos; at = text.find(session_token, at)) {
        text.replace(at, session_token.size(), "***");
    }
    return text;
}

// Knows only that a token is held, not that the service still takes it; a refusal by the service
// raises the same event in the list, load and delete callbacks.
bool GameSnapshotController::CheckToken() {
    if (HasSessionToken()) return true;
    NotAuthenticatedActionEvent.Raise(not_authenticated_message);
    return false;
}

void GameSnapshotController::Authenticate(const std::string& username, const std::string& password,
                                          std::function<void(std::optional<snapshot_data::LoginResponse>)> onDone) {
    const std::string url = ServiceUrl(GET_SESSION_TOKEN_URL());
    if (url.empty()) {
        onDone(std::nullopt);
        return;
    }
    engine::HttpRequest request{url};
    request.headers["login-username"] = engine::Uri::Escape(username);
    request.headers["login-password"] = engine::Uri::Escape(password);
    engine::Http::Send(std::move(request), engine::Owner::Process(),
                       [onDone = std::move(onDone)](const engine::HttpResponse& response) {
                           if (!response.Succeeded()) {
                               engine::LogError(Scrubbed(response.error));
                               // There is no return here: the body is still read, and an empty one
                               // gives no login, so onDone is called on this way as well.
                               FailedCommunicatingWithServerEvent.Raise();
                           }
                           std::optional<snapshot_data::LoginResponse> login =
                               snapshot_data::ReadLoginResponse(response.body);
                           // Stored before onDone, whose listeners may ask for the list at once. A
                           // reply without a SID leaves the token empty.
                           if (login) session_token = login->SID;
                           onDone(std::move(login));
                       });
}

// Calls onDone once on each way out, with an empty list for each kind of failure; a reason, where
// one is given, travels separately as an event.
void GameSnapshotController::GetOnline(std::function<void(std::vector<GameSnapshot>)> onDone) {
    if (!CheckToken()) {
        onDone({});
        return;
    }
    const std::string url = ServiceUrl(GET_SNAPSHOTS_URL());
    if (url.empty()) {
        onDone({});
        return;
    }
    engine::Http::Send({.url = url + AuthQuery(), .largestBody = kLargestList}, engine::Owner::Process(),
                       [onDone = std::move(onDone)](const engine::HttpResponse& response) {
                           if (!response.Succeeded()) {
                               engine::LogInfo(Scrubbed(response.error));
                               FailedCommunicatingWithServerEvent.Raise();
                           }
                           const auto reply = snapshot_data::ReadGetSnapshotsResponse(response.body);
                           if (!reply) return onDone({});
                           if (reply->status == snapshot_data::ResponseCodes::STATUS_FAILED) {
                               Raise("Failed retrieving snapshots from server", Type::Error);
                           } else if (reply->status == snapshot_data::ResponseCodes::STATUS_SUCCESS) {
                               return onDone(reply->GetGameSnapshots());
                           } else if (reply->status == snapshot_data::ResponseCodes::STATUS_UNAUTHENTICATED) {
                               NotAuthenticatedActionEvent.Raise(not_authenticated_message);
                           }
                           onDone({});
                       });
}

// Uploads by way of a local snapshot under a unique name, so it holds what a local one would and
// does not replace one that the player named.
void GameSnapshotController::CreateOnline(const std::string& name) {
    if (!IsValidName(name, "CreateSnapshotOnline") || !CheckToken()) return;
    const std::string url = ServiceUrl(CREATE_SNAPSHOT_URL());
    if (url.empty()) return;
    Raise("Creating '" + name + "' snapshot...", Type::Info);

    const std::string guid = engine::crypto::NewGuid();
    CreateSnapshotLocal(guid);
    const std::optional<GameSnapshot> temporary = GetLocalSnapshot(guid);
    if (!temporary) {
        Raise("Couldn't create local temp snapshot", Type::Error);
        return;
    }
    // Lies in the data folder itself but is made only after the snapshot was built, so the archive
    // is not among its own contents.
    const std::string archiveFolder = Data() + "/" + guid;
    // Holds copies, since it also runs in the reply's callback, after this function has returned.
    // Removing the temporary snapshot raises the deletion event with the local type, which an
    // online panel passes over.
    auto cleanUp = [archiveFolder, temporary = *temporary] {
        std::error_code ignored;
        fs::remove_all(archiveFolder, ignored);
        RemoveSnapshot(temporary);
    };
    auto fail = [name, cleanUp](const std::string& why) {
        engine::LogError("Failed creating online snapshot '" + name + "'. Message: " + why);
        Raise("Failed creating snapshot. Check console for details.", Type::Error);
        cleanUp();
    };

    try {
        engine::files::MakeFolders(archiveFolder);
        const std::string archive = archiveFolder + "/" + name + ".zip";
        // The files must lie at the archive's root: HoldsASave looks for the main file directly in
        // the folder where a download is unpacked.
        if (!engine::ZipUtils::Zip(temporary->path, archive, engine::ZipUtils::CompressionLevel::Optimal, false)) {
            Raise("Failed zipping snapshot", Type::Error);
            cleanUp();
            return;
        }
        const std::optional<std::string> bytes = engine::files::Read(archive);
        if (!bytes) return fail("Cannot read " + archive);
        const engine::MultipartFile form = engine::MultipartFile::Make(name, name + ".zip", CONTENT_TYPE_ZIP, *bytes);
        engine::HttpRequest request{url + AuthQuery(), form.body};
        // The content type carries the boundary that separates the parts of the body, so both must
        // come from the same form.
        request.headers["Content-Type"] = form.contentType;
        engine::Http::Send(
            std::move(request), engine::Owner::Process(), [cleanUp](const engine::HttpResponse& response) {
                if (!response.Succeeded()) {
                    engine::LogError("Failed communicating with server, error: " + Scrubbed(response.error));
                    FailedCommunicatingWithServerEvent.Raise();
                } else {
                    const auto reply = snapshot_data::ReadBaseResponse(response.body);
                    if (!reply || reply->status != snapshot_data::ResponseCodes::STATUS_SUCCESS) {
                        Raise("Failed uploading to server", Type::Error);
                    } else {
                        Raise("Successfully uploaded game snapshot to server.", Type::Success);
                    }
                }
                cleanUp();
            });
    } catch (const std::exception& exception) {
        fail(exception.what());
    }
}

void GameSnapshotController::LoadOnline(const GameSnapshot& snapshot) {
    if (!CheckToken()) return;
    // The address came from the service's list, so it passes the same check as the built ones.
    // Only the answer matters: the request uses the path as it stands, without the query of
    // AuthQuery.
    if (ServiceUrl(snapshot.path).empty()) return;
    const std::string name = snapshot.name;
    Raise("Loading '" + name + "' snapshot...", Type::Info);
    engine::Http::Send({.url = snapshot.path, .largestBody = kLargestArchive}, engine::Owner::Process(),
                       [name](const engine::HttpResponse& response) {
                           if (!response.Succeeded()) {
                               engine::LogWarning("The snapshot was not downloaded: " + Scrubbed(response.error));
                               FailedCommunicatingWithServerEvent.Raise();
                               return;
                           }
                           // The reply is an archive or a JSON status, and the content type alone
                           // tells which. A missing header reads as empty text and ends as an
                           // unknown type.
                           const std::string* contentType = response.headers.Find("content-type");
                           const std::string type = contentType ? *contentType : "";
                           if (type == CONTENT_TYPE_JSON) {
                               const auto reply = snapshot_data::ReadBaseResponse(response.body);
                               const std::string status = reply ? reply->status : "";
                               if (status == snapshot_data::ResponseCodes::STATUS_UNAUTHENTICATED) {
                                   NotAuthenticatedActionEvent.Raise(not_authenticated_message);
                               } else if (status == snapshot_data::ResponseCodes::STATUS_FAILED) {
                                   Raise("Server failed to return a snapshot.", Type::Error);
                               } else {
                                   Raise("Unhandled response from server.", Type::Error);
                               }
                               return;
                           }
                           if (type != CONTENT_TYPE_ZIP) {
                               Raise("Unknown content-type for received file.", Type::Error);
                               return;
                           }
                           if (response.body.empty()) {
                               Raise("Server returned an empty file", Type::Warning);
                               return;
                           }
                           // Unpacked aside first: a damaged archive leaves the live state as it was.
                           const std::string staging = NewStagingFolder();
                           std::istringstream stream(response.body);
                           // On failure the folder is removed here; after a good extraction
                           // ReplaceStateWith takes it over and removes it.
                           if (!engine::ZipUtils::Extract(stream, staging)) {
                               std::error_code ignored;
                               fs::remove_all(staging, ignored);
                               Raise("Failed to load '" + name + "'", Type::Error);
                               return;
                           }
                           if (!ReplaceStateWith(staging)) return Raise("Failed to load '" + name + "'", Type::Error);
                           Raise("Loaded '" + name + "' snapshot", Type::Success);
                       });
}

void GameSnapshotController::RemoveOnline(const GameSnapshot& snapshot) {
    if (!CheckToken()) return;
    const std::string url = ServiceUrl(DELETE_SNAPSHOTS_URL());
    if (url.empty()) return;
    Raise("Removing " + snapshot.name + " snapshot...", Type::Info);
    // The service is given the name, not the download address. Escaping keeps a name such as "a&b"
    // from starting another parameter of the query.
    engine::Http::Send({url + AuthQuery() + "&file=" + engine::Uri::Escape(snapshot.name)}, engine::Owner::Process(),
                       [snapshot](const engine::HttpResponse& response) {
                           if (!response.Succeeded()) {
                               engine::LogError(Scrubbed(response.error));
                               FailedCommunicatingWithServerEvent.Raise();
                               return;
                           }
                           const auto reply = snapshot_data::ReadBaseResponse(response.body);
                           const std::string status = reply ? reply->status : "";
                           if (status == snapshot_data::ResponseCodes::STATUS_FAILED) {
                               Raise("Failed deleting snapshot", Type::Error);
                           } else if (status == snapshot_data::ResponseCodes::STATUS_SUCCESS) {
                               OnSnapshotDeletedEvent.Raise(snapshot);
                           } else if (status == snapshot_data::ResponseCodes::STATUS_UNAUTHENTICATED) {
                               NotAuthenticatedActionEvent.Raise(not_authenticated_message);
                           } else {
                               Raise("Unhandled response from server", Type::Error);
                           }
                       });
}

}  // namespace rozized
