#pragma once

#include "platform/engine.h"

namespace rozized {

/// What the player may be asked and has agreed to. Until told otherwise, they are a child and have agreed to nothing.
class PrivacySettings {
public:
    /// Reads the saved flags, then lays the configuration's overrides and the age rule over them.
    static void Init();
    /// Opens the settings for change, and says whether it did: it is refused after the first Init.
    static bool WaitForPrivacySettings(bool lockPrivacyInit = false, bool autoShowConsentPopup = false);
    static void UnlockPrivacyInit() { is_privacy_init_locked = false; }

    // These do nothing unless the settings were opened.
    static void SetAgeOverKidsProtectionLimit(bool over);
    static void SetDataCollectionConsent(bool consent);
    static void SetUserAge(int age);
    static void PrivacySettingsCollected();
    /// Once the engine has shut down: a start after it begins as a child that has agreed to nothing, and reads its
    /// own saved flags.
    static void Forget();

    static bool age_over_kids_protection_limit() { return overAgeLimit; }
    static bool consent_to_collect_data() { return hasConsent; }
    static int user_age() { return userAge; }
    static bool is_privacy_settings_collected() { return collected; }

    /// Raised when the age or the consent is set.
    static inline engine::Event<> OnChanged;

    static inline bool is_privacy_init_locked = false;
    static inline bool ShowNativePrivacyPopup = false;

private:
    static inline bool overAgeLimit = false;
    static inline bool hasConsent = false;
    static inline int userAge = 1;
    static inline bool collected = false;
    static inline bool allowToChangePrivacySettings = false;
    static inline bool privacySettingsInitialized = false;
};

}  // namespace rozized
