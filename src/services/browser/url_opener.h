#pragma once

#include <string>

namespace rozized {

class UrlOpener {
public:
    /// Opens the page in the in-app browser; with no address or no connection, the packaged privacy page in its place.
    /// Does nothing while a page is up.
    static void Show(const std::string& url);
    static std::string GetNoWifiUrl(const std::string& redirectUrl);
};

class ZentURLHandler {
public:
    /// Leaves the address to the operating system.
    static void OpenAppStore(const std::string& url);
};

}  // namespace rozized
