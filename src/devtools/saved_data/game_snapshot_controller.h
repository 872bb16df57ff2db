#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/storage/settings.h"

namespace rozized {

enum class SnapshotStorageType { Local = 0, Online = 1 };

struct GameSnapshot {
    SnapshotStorageType storage_type = SnapshotStorageType::Local;
    std::chrono::system_clock::time_point creation_date;
    std::string name;
    /// A local snapshot's folder, or an online one's download address.
    std::string path;
};

namespace snapshot_data {

struct ResponseCodes {
    static constexpr const char* STATUS_SUCCESS = "success";
    static constexpr const char* STATUS_FAILED = "failed";
    static constexpr const char* STATUS_UNAUTHENTICATED = "unauthenticated";
};

struct BaseResponse {
    std::string status;
};
struct LoginResponse : BaseResponse {
    std::string SID;
};
struct UploadResponse : BaseResponse {};
struct GetSnapshotsResponse : BaseResponse {
    struct File {
        std::string creation_date;
        std::string name;
        std::string url;
    };
    std::vector<File> files;

    std::vector<GameSnapshot> GetGameSnapshots() const;
};

/// Null for an empty body or one that is not a JSON object; a missing field reads as empty.
std::optional<BaseResponse> ReadBaseResponse(std::string_view body);
std::optional<LoginResponse> ReadLoginResponse(std::string_view body);
std::optional<GetSnapshotsResponse> ReadGetSnapshotsResponse(std::string_view body);

}  // namespace snapshot_data

/// Copies the saved state (the data folder, minus caches and the snapshots themselves) into named snapshots, kept in
/// the data folder or on the snapshot service, and puts one back. A developer aid for the console's Saved Data tab.
/// Every change to the live state is staged first, so a failure leaves the state as it was. Main thread only.
class GameSnapshotController {
public:
    struct Message {
        enum class Type { Info = 0, Success = 1, Warning = 2, Error = 3 };
        std::string text;
        Type type = Type::Info;

        engine::Color GetTextColor() const;
        bool operator==(const Message&) const = default;
    };

    static inline const std::string FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";
    static inline const std::string CONTENT_TYPE_ZIP = "application/zip";
    static inline const std::string CONTENT_TYPE_JSON = "application/json";
    /// Where the service's address is set; empty sends nothing. Plain HTTP is refused unless it names this machine.
    static inline const engine::SettingKey SETTING_SERVICE_ADDRESS{"snapshots.address"};

    static void CreateSnapshot(const std::string& name, SnapshotStorageType type);
    static void Load(const GameSnapshot& snapshot);
    static void ResetSavedData();
    static void RemoveSnapshot(const GameSnapshot& snapshot);
    /// The local list at once, the online one when the service has answered; empty when there are none.
    static void GetSnapshots(SnapshotStorageType type, std::function<void(std::vector<GameSnapshot>)> onDone);
    static bool HasSessionToken() { return !session_token.empty(); }
    /// Null when no reply could be read.
    static void Authenticate(const std::string& username, const std::string& password,
                             std::function<void(std::optional<snapshot_data::LoginResponse>)> onDone);
    static const std::string& SessionToken() { return session_token; }

    static std::string GET_SESSION_TOKEN_URL();
    static std::string GET_SNAPSHOTS_URL();
    static std::string CREATE_SNAPSHOT_URL();
    static std::string DELETE_SNAPSHOTS_URL();

    static inline engine::Event<> FailedCommunicatingWithServerEvent;
    static inline engine::Event<const Message&> NotAuthenticatedActionEvent;
    static inline engine::Event<const Message&> MessageEvent;
    static inline engine::Event<const GameSnapshot&> OnSnapshotDeletedEvent;

    static inline const Message not_authenticated_message{"Not authenticated", Message::Type::Error};
    static const std::vector<std::string>& files_exclude_paths();

    // The pieces, for tests and the console.
    static std::string SnapshotsFolder();
    /// Every entry of the data folder that a snapshot holds, a folder before what is inside it.
    static std::vector<std::string> GetCachedFiles();
    static std::vector<GameSnapshot> GetLocalSnapshots();
    static std::optional<GameSnapshot> GetLocalSnapshot(const std::string& name);
    /// False, with a logged warning, for a name that is empty or would not stay one folder inside the snapshots folder.
    static bool IsValidName(const std::string& name, std::string_view operation);

private:
    static void CreateSnapshotLocal(const std::string& name);
    static bool BuildLocalSnapshot(const std::string& name);
    static void LoadLocal(const GameSnapshot& snapshot);
    static void RemoveLocal(const GameSnapshot& snapshot);
    static void CreateOnline(const std::string& name);
    static void LoadOnline(const GameSnapshot& snapshot);
    static void RemoveOnline(const GameSnapshot& snapshot);
    static void GetOnline(std::function<void(std::vector<GameSnapshot>)> onDone);

    /// Empties the saved state and puts the staged files in, all in one step; the folder is gone afterwards. False,
    /// logged, when that could not be done, and then the state is as it was.
    static bool ReplaceStateWith(const std::string& stagingFolder);
    static void DeleteCachedFiles();
    static std::string NewStagingFolder();
    static bool CheckToken();
    /// The service's address for a request, or empty, with the failure reported, when none may be sent.
    static std::string ServiceUrl(const std::string& path);
    static std::string AuthQuery();
    static std::string Scrubbed(std::string text);
    static void Raise(std::string text, Message::Type type) { MessageEvent.Raise(Message{std::move(text), type}); }

    static inline std::string session_token;
    /// The login lasts one run of the engine.
    static const engine::PhaseHook forgetLoginAtShutdown;
};

}  // namespace rozized
