#pragma once

namespace rozized {

class PrivacyPolicyController {
public:
    /// Opens the configuration's page, else the brand's from the settings, else the one shipped with the game.
    static void Show();
};

}  // namespace rozized
