/*
 * Holds the player's age and consent in memory, backed by saved flags. WaitForPrivacySettings,
 * which must come before Init, opens the setters; Init then loads the flags and applies the
 * overrides and the age rule. A setter saves the answer given even while an override holds the
 * value in memory. Forget puts everything back to the defaults at shutdown.
 */
#include "services/privacy/privacy_settings.h"

#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

constexpr const char* kOverAgeLimitKey = "age_over_kids_protection_limit";
constexpr const char* kConsentKey = "gave_consent_to_collect_data";
constexpr const char* kAgeKey = "age_privacy";
constexpr const char* kCollectedKey = "privacy_settings_collected";

// The general switch must be on as well; the age switch alone overrides nothing.
bool IsAgeOverridden() {
    return AppConfig::settings.override_privacy_comp && AppConfig::settings.override_age_settings;
}
bool IsConsentOverridden() {
    return AppConfig::settings.override_privacy_comp && AppConfig::settings.override_data_settings;
}

// The variable exists only so that its initializer runs: the comma expression hands Init to
// AppConfig and yields true.
[[maybe_unused]] const bool answered = (AppConfig::applySavedSettings = &PrivacySettings::Init, true);
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, PrivacySettings::Forget);

}  // namespace

void PrivacySettings::Forget() {
    is_privacy_init_locked = ShowNativePrivacyPopup = false;
    overAgeLimit = hasConsent = collected = false;
    userAge = 1;
    allowToChangePrivacySettings = privacySettingsInitialized = false;
}

void PrivacySettings::Init() {
    // The present value is the fallback, so a missing key changes nothing: true goes in as 1 and
    // comes back as 1 > 0.
    overAgeLimit = SavedData::GetInt(kOverAgeLimitKey, overAgeLimit) > 0;
    hasConsent = SavedData::GetInt(kConsentKey, hasConsent) > 0;
    userAge = SavedData::GetInt(kAgeKey, userAge);
    collected = SavedData::GetInt(kCollectedKey, collected) > 0;

    if (IsAgeOverridden()) {
        overAgeLimit = false;
        userAge = 1;
    }
    if (IsConsentOverridden()) hasConsent = false;
    // Nobody under the limit can have consented, so saved flags of 0 for the age and 1 for consent
    // end as no consent. The member is cleared here first because the setter does nothing while
    // the settings are closed; when they are open, it also saves the refusal and raises OnChanged.
    if (!overAgeLimit && hasConsent) {
        hasConsent = false;
        SetDataCollectionConsent(false);
    }
    privacySettingsInitialized = true;
}

bool PrivacySettings::WaitForPrivacySettings(bool lockPrivacyInit, bool autoShowConsentPopup) {
    if (privacySettingsInitialized) {
        ZentLogger::Log("PrivacySettings.WaitForPrivacySettings: Failed to initialize.");
        return false;
    }
    is_privacy_init_locked = lockPrivacyInit;
    allowToChangePrivacySettings = true;
    ShowNativePrivacyPopup = autoShowConsentPopup;
    ZentLogger::Log("PrivacySettings.WaitForPrivacySettings: Initialized successfully!");
    return true;
}

void PrivacySettings::SetAgeOverKidsProtectionLimit(bool over) {
    if (!allowToChangePrivacySettings) return;
    if (!IsAgeOverridden()) overAgeLimit = over;
    // An answer under the limit that comes before the configuration is loaded settles the
    // questions: no native popup, and the settings count as collected. That is in memory only;
    // PrivacySettingsCollected saves the flag.
    if (AppConfig::GetState() != AppConfig::State::Loaded && !over) {
        ShowNativePrivacyPopup = false;
        collected = true;
    }
    SavedData::SetInt(kOverAgeLimitKey, over);
}

void PrivacySettings::SetDataCollectionConsent(bool consent) {
    if (!allowToChangePrivacySettings) return;
    if (!IsConsentOverridden()) hasConsent = consent;
    SavedData::SetInt(kConsentKey, consent);
    OnChanged.Raise();
}

void PrivacySettings::SetUserAge(int age) {
    if (!allowToChangePrivacySettings) return;
    if (!IsAgeOverridden()) userAge = age;
    SavedData::SetInt(kAgeKey, age);
    OnChanged.Raise();
}

void PrivacySettings::PrivacySettingsCollected() {
    if (!allowToChangePrivacySettings) return;
    collected = true;
    SavedData::SetInt(kCollectedKey, 1);
}

}  // namespace rozized
