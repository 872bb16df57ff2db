/*
 * Shows pages by handing them to the system through Device::OpenUrl and reports the whole life of
 * the page to the listener before the call returns. Web addresses pass unchanged, packaged pages
 * become file URLs, and raw HTML is first written to a file.
 */
#include "platform/device/browser.h"

#include "platform/assets/content.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/net/uri.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

// The path's slashes are put back after escaping, since they must still separate folders in the
// URL.
std::string FileUrl(const std::string& path) { return "file://" + ReplaceAll(Uri::Escape(path), "%2F", "/"); }

/// Empty for anything but a web address or a packaged page: the system would start a program for other kinds.
std::string DesktopUrl(const std::string& url) {
    const std::optional<Uri> uri = Uri::Parse(url);
    if (!uri) return "";
    if (uri->scheme == "http" || uri->scheme == "https") return url;
    if (!url.starts_with(Browser::kPackagedPages)) return "";
    // Drops the first folder of the path: "/android_asset/help/a.html" becomes
    // "pages/help/a.html". Unescaping comes before StaysInside, so that an encoded ".." is judged
    // in its decoded form.
    const std::string page = "pages" + Uri::Unescape(uri->path.substr(uri->path.find('/', 1)));
    return files::StaysInside(page) && Content::Exists(page) ? FileUrl(Content::FullPath(page)) + uri->query : "";
}

class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(BrowserListener& listener) : listener(listener) {}

    void OpenUrl(const std::string& url, BrowserOptions) override { Show(url, DesktopUrl(url)); }
    void LoadHtml(const std::string& html, BrowserOptions) override {
        // The name is fixed, so each page overwrites the one before.
        const std::string path = Application::Options().dataDir + "/page.html";
        files::WriteAtomically(path, html);
        Show(FileUrl(path), FileUrl(path));
    }

private:
    // The listener hears the address that the game asked for, not the desktop's. Started comes
    // first, then finished or failed, and closed follows in either case.
    void Show(const std::string& url, const std::string& desktopUrl) {
        listener.OnBrowserStartedLoading(url);
        if (Device::OpenUrl(desktopUrl)) {
            listener.OnBrowserFinishedLoading(url);
        } else {
            // A packaged page is named as this machine knows it, not by the phone's address for it.
            const bool packaged = url.starts_with(kPackagedPages);
            LogWarning(ForLog(!desktopUrl.empty() ? "Cannot open " + desktopUrl
                              : packaged ? "There is no page " + url.substr(std::string_view(kPackagedPages).size())
                                         : "Cannot open " + url));
            listener.OnBrowserFinishedLoadingWithError(url, "net::ERR_FAILED");
        }
        listener.OnBrowserClosed();
    }

    // Held by reference, so the listener must outlive the browser.
    BrowserListener& listener;
};

}  // namespace

std::unique_ptr<Browser> Browser::Create(BrowserListener& listener) {
    return std::make_unique<DesktopBrowser>(listener);
}

}  // namespace engine
