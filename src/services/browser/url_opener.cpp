/*
 * Opens a page in the in-app browser and replaces it with a packaged offline page when the
 * connection fails. Show first has the watcher subscribe to the browser's events, then opens the
 * address or, with no address or network, the offline page. The watcher marks a page as up until
 * the browser reports it closed, and Show returns early while that mark is set.
 */
#include "services/browser/url_opener.h"

#include <optional>

#include "platform/device/device.h"
#include "platform/net/network.h"
#include "platform/net/uri.h"
#include "services/browser/zent_in_app_browser.h"
#include "services/logging/zent_logger.h"

namespace rozized {
namespace {

constexpr std::string_view kConnectionErrors[] = {"net::ERR_INTERNET_DISCONNECTED", "net::ERR_NAME_NOT_RESOLVED",
                                                  "net::ERR_CONNECTION_TIMED_OUT", "net::ERR_CONNECTION_ABORTED"};

// Turns navigation on explicitly, whatever the app configuration says.
void ShowOfflinePage(const std::string& url) {
    ZentInAppBrowser::Instance()->OpenLocalFile(UrlOpener::GetNoWifiUrl(url), {.navigation = true});
}

/// Follows the page that Show has opened.
class PageWatcher : public engine::Object {
public:
    /// False while a page is up.
    bool Begin() {
        if (std::exchange(isOpen, true)) return false;
        browser.BrowserFinishedLoadingWithErrorEvent.AddOnce(this, &PageWatcher::OnError);
        browser.BrowserFinishedLoadingEvent.AddOnce(this, &PageWatcher::OnLoaded);
        browser.BrowserClosedEvent.AddOnce(this, &PageWatcher::OnClosed);
        return true;
    }

private:
    void OnError(const std::string& url, const std::string& error) {
        // Other errors leave the page as it is; only the listed connection errors bring up the
        // offline page.
        if (std::ranges::count(kConnectionErrors, error) == 0) return;
        browser.CloseBrowser();
        ZentLogger::Log("URL: " + engine::ForLog(url) + "\n" + error);
        ShowOfflinePage(url);
    }

    void OnLoaded(const std::string& url) {
        // A packaged page keeps the options it was opened with, because the defaults below could
        // take its navigation away.
        if (url.starts_with("file:///")) return;
        // Once a page has loaded, a later error no longer replaces it with the offline page.
        browser.BrowserFinishedLoadingWithErrorEvent.RemoveAll(this);
        browser.BrowserFinishedLoadingEvent.RemoveAll(this);
        browser.SetDisplayOptions(ZentInAppBrowser::GetDefaultOptions());
    }

    void OnClosed() { isOpen = false; }

    ZentInAppBrowser& browser = *ZentInAppBrowser::Instance();
    bool isOpen = false;
};

/// One a run of the engine: no page of the run before is up at a start.
std::optional<PageWatcher>& Watcher() {
    [[clang::no_destroy]] static std::optional<PageWatcher> watcher;
    return watcher;
}

const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, [] { Watcher().reset(); });

}  // namespace

void UrlOpener::Show(const std::string& url) {
    std::optional<PageWatcher>& watcher = Watcher();
    // Built on first use, because its constructor binds to the browser instance.
    if (!watcher) watcher.emplace();
    // Subscribes before anything is opened, so that the page's first events are not missed.
    if (!watcher->Begin()) return;
    if (!url.empty() && engine::Network::IsReachable()) {
        ZentInAppBrowser::Instance()->OpenURL(url);
    } else {
        ShowOfflinePage(url);
    }
}

std::string UrlOpener::GetNoWifiUrl(const std::string& redirectUrl) {
    // Escaping keeps characters such as & and ? in the address from being read as part of this
    // query.
    return "PrivacyPolicy/PrivacyPolicyNoWifi.html?redirectUrl=" + engine::Uri::Escape(redirectUrl);
}

void ZentURLHandler::OpenAppStore(const std::string& url) {
    if (!engine::Device::OpenUrl(url)) ZentLogger::LogWarning("Cannot open " + engine::ForLog(url));
}

}  // namespace rozized
