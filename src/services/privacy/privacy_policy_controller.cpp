#include "services/privacy/privacy_policy_controller.h"

#include "platform/storage/settings.h"
#include "services/browser/url_opener.h"
#include "services/config/app_config.h"

namespace rozized {

void PrivacyPolicyController::Show() {
    const std::string& link = AppConfig::settings.privacy_policy_link;
    UrlOpener::Show(link.empty()
                        ? engine::Settings::Get("privacy." + engine::ToLower(engine::EnumName(AppConfig::account)))
                        : link);
}

}  // namespace rozized
