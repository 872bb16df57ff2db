#pragma once

#include <memory>
#include <string>

namespace engine {

struct BrowserOptions {
    /// The user may follow links away from the page.
    bool navigation = false;
    bool inputTags = false;
    bool operator==(const BrowserOptions&) const = default;
};

/// Distances from the edges of the screen, in pixels.
struct ScreenMargins {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const ScreenMargins&) const = default;
};

/// What a browser reports, on any thread.
class BrowserListener {
public:
    virtual ~BrowserListener() = default;
    virtual void OnBrowserJSCallback(const std::string& text) = 0;
    virtual void OnBrowserFinishedLoading(const std::string& url) = 0;
    virtual void OnBrowserStartedLoading(const std::string& url) = 0;
    virtual void OnBrowserHttpResponse(const std::string& url, const std::string& status) = 0;
    virtual void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
    virtual void OnBrowserClosed() = 0;
};

/// A browser over the game: full screen, or a sub-view in one rectangle. This base class shows nothing.
class Browser {
public:
    /// How addresses name the pages in content/pages.
    static constexpr const char* kPackagedPages = "file:///android_asset/";

    /// The desktop form hands each page to the user's own browser, and at once reports it loaded and closed, since it
    /// cannot tell when they are done with it. It runs no script and has no sub-view.
    static std::unique_ptr<Browser> Create(BrowserListener& listener);
    virtual ~Browser() = default;

    virtual void OpenUrl(const std::string& /*url*/, BrowserOptions) {}
    virtual void LoadHtml(const std::string& /*html*/, BrowserOptions) {}
    virtual void Close() {}
    virtual void ExecuteScript(const std::string&) {}
    virtual void ClearCache() {}
    virtual void SetOptions(BrowserOptions) {}
    virtual bool IsOpen() const { return false; }

    virtual void ShowSubview(ScreenMargins) {}
    virtual void ResizeSubview(ScreenMargins) {}
    virtual void OpenSubviewUrl(const std::string&) {}
    virtual void OpenSubviewHtml(const std::string&) {}
    virtual void HideSubview(bool /*clearCache*/) {}
};

}  // namespace engine
