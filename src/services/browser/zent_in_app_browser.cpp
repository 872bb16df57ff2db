/*
 * Forwards the platform browser's callbacks to the events of ZentInAppBrowser by posting them to
 * the main thread. It also supplies the default display options and logs addresses opened in the
 * sub-view.
 */
#include "services/browser/zent_in_app_browser.h"

#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"

namespace rozized {
namespace {

// The texts are taken by value, so the posted function owns copies and does not depend on strings
// that the browser may release once its callback returns.
void RaiseOnMainThread(const auto& event, auto... texts) {
    engine::Application::Post([&event, texts...] { event.Raise(texts...); });
}

}  // namespace

DisplayOptions ZentInAppBrowser::GetDefaultOptions() {
    // Read at each call, so a page opened after a configuration change gets the new setting.
    return {.navigation = AppConfig::settings.allow_webview_navigation};
}

void ZentInAppBrowser::OpenSubviewUrl(Text url) {
    ZentLogger::Log(engine::ForLog(url));
    browser->OpenSubviewUrl(url);
}

void ZentInAppBrowser::OnBrowserJSCallback(Text text) { RaiseOnMainThread(BrowserJSCallbackEvent, text); }
void ZentInAppBrowser::OnBrowserFinishedLoading(Text url) { RaiseOnMainThread(BrowserFinishedLoadingEvent, url); }
void ZentInAppBrowser::OnBrowserStartedLoading(Text url) { RaiseOnMainThread(BrowserStartedLoadingEvent, url); }
void ZentInAppBrowser::OnBrowserHttpResponse(Text url, Text status) {
    RaiseOnMainThread(BrowserHttpResponseEvent, url, status);
}
void ZentInAppBrowser::OnBrowserFinishedLoadingWithError(Text url, Text error) {
    RaiseOnMainThread(BrowserFinishedLoadingWithErrorEvent, url, error);
}
void ZentInAppBrowser::OnBrowserClosed() { RaiseOnMainThread(BrowserClosedEvent); }

}  // namespace rozized
