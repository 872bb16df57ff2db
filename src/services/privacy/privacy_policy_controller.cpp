/*
 * Chooses the privacy page and opens it: the configuration's link wins, and the account picks a
 * page from the settings only when that link is empty.
 */
#include "services/privacy/privacy_policy_controller.h"

#include "platform/storage/settings.h"
#include "services/browser/url_opener.h"
#include "services/config/app_config.h"

namespace rozized {
namespace {

/// By account, in the order of AppConfig::Account.
const engine::SettingKey kPages[] = {engine::SettingKey("privacy.zentoria"), engine::SettingKey("privacy.vexolind"),
                                     engine::SettingKey("privacy.corvane"), engine::SettingKey("privacy.brisko")};

}  // namespace

void PrivacyPolicyController::Show() {
    const std::string& link = AppConfig::settings.privacy_policy_link;
    // Unsigned, so a negative account would become a huge index and fail the same bounds test.
    const auto account = static_cast<std::size_t>(AppConfig::account);
    UrlOpener::Show(link.empty() && account < std::size(kPages) ? kPages[account].Get() : link);
}

}  // namespace rozized
