#pragma once

#include "services/config/app_config_data.h"
#include "services/system/generator_constants.h"

namespace engine {
struct HttpResponse;
}

namespace rozized {

/// The remote configuration. It comes from the first of these that works: the primary server, the secondary one, the
/// last download, the copy shipped with the game. Until then the sections hold their defaults.
class AppConfig {
public:
    enum class State { Loading, Loaded, Failed, Disabled };
    /// The brand that the game is published under.
    enum class Account { Zentoria, Vexolind, Corvane, Brisko };

    static constexpr const char* PACKAGE_VERSION = "2021-02-25";
    static constexpr double CONFIG_LOAD_TIMEOUT = 30;

    static void Init();
    static void Update();
    static State GetState() { return state; }
    /// Once the engine has shut down: the next start loads its configuration afresh, and holds only the defaults until
    /// then.
    static void Forget();

    static inline AppConfigInfo info;
    static inline std::vector<AppConfigLocation> ads;
    static inline AppConfigSettings settings;
    static inline std::vector<AppConfigAdNetwork> ad_networks;
    static inline std::string platform_name = "android";
    static inline std::string production_app_id = GeneratorConstants::PRODUCTION_APP_ID;
    static inline std::string app_id = GeneratorConstants::APP_ID;
    static inline std::string bundle_id_postfix = ".free";
    static inline Account account = Account::Zentoria;
    static inline bool using_embeded_config = false;

    /// Lays the loaded settings over what was saved, before OnConfigInitialized is heard; the privacy settings answer
    /// it.
    static inline void (*applySavedSettings)() = nullptr;

    static inline engine::Event<State> OnStateChanged;
    static inline engine::Event<> OnConfigInitialized;

private:
    static void SetState(State newState);
    static void LoadConfig();
    static void OnDownloaded(const engine::HttpResponse& response);
    static void FailedToLoad();
    static void LoadFallback();
    static bool InitData(const std::string& text, const std::string& source);

    static inline State state = State::Loading;
    static inline std::vector<std::string> config_urls;
    static inline std::size_t url_index = 0;
    static inline double load_time = 0;
    static inline double retry_timeout = 0;
    static inline double load_config_start_time = 0;
};

}  // namespace rozized
