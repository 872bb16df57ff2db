#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rozized {

/// How many ads a player has watched by 30, 60, 120 and 300 minutes of play, told once per installation. Installations
/// older than the tracker are not measured.
class AdsPerMinuteTracker {
public:
    static constexpr const char* ADS_OVER_TIME_SAVEDATA_KEY = "AdsPerMinute";

    struct AdsPerMinuteTrackerData {
        bool enabled = false;
        int lastMinuteTracked = 0;
        int totalInterstitials = 0;
        int totalRewarded = 0;
        int totalPlayable = 0;
    };

    static bool IsEnabled() { return data && data->enabled; }
    static void Init();
    static void Update();
    static void OnApplicationQuit() { SaveData(); }
    static void SaveData();
    /// What this run has read and counted, which the next start of the engine reads again.
    static void Forget();

private:
    static int CurrentInterstitials();
    static int CurrentRewarded();
    static int CurrentPlayables();
    static void Track(int minutes);
    /// Null for a text that is not five numbers.
    static std::optional<AdsPerMinuteTrackerData> Parse(const std::string& text);

    static inline std::vector<int> minutesToTrack{30, 60, 120, 300};
    static inline bool initialized = false;
    static inline std::optional<AdsPerMinuteTrackerData> data;
};

}  // namespace rozized
