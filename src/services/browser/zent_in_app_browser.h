/*
 * Puts full pages and the sub-view behind one object that owns the platform browser. Calls go
 * straight through to that browser, while its reports come back through the listener overrides and
 * are raised as events. Other classes subscribe to those events and do not deal with the platform
 * browser themselves.
 */
#pragma once

#include "platform/core/single_object.h"
#include "platform/device/browser.h"
#include "platform/engine.h"

namespace rozized {

using DisplayOptions = engine::BrowserOptions;

/// Web pages over the game. Its events are raised on the main thread, in the order the browser reported them.
class ZentInAppBrowser : public engine::SingleObject<ZentInAppBrowser>, public engine::BrowserListener {
public:
    using Text = const std::string&;

    /// Navigation as the app configuration allows, and no input tags.
    static DisplayOptions GetDefaultOptions();
    // Destroys the browser held until now. The replacement must not be null, because the methods
    // below use it unchecked. It is not given this object as its listener here, as the one made by
    // Create is.
    void SetBrowser(std::unique_ptr<engine::Browser> replacement) { browser = std::move(replacement); }

    void OpenURL(Text url, DisplayOptions options = GetDefaultOptions()) { browser->OpenUrl(url, options); }
    /// A page of content/pages.
    void OpenLocalFile(Text fileName, DisplayOptions options = GetDefaultOptions()) {
        OpenURL(engine::Browser::kPackagedPages + fileName, options);
    }
    void LoadHTML(Text html, DisplayOptions options = GetDefaultOptions()) { browser->LoadHtml(html, options); }
    void CloseBrowser() { browser->Close(); }
    void ExecuteJS(Text command) { browser->ExecuteScript(command); }
    void ClearCache() { browser->ClearCache(); }
    void SetDisplayOptions(DisplayOptions options) { browser->SetOptions(options); }
    bool IsInAppBrowserOpened() const { return browser->IsOpen(); }

    // The sub-view.
    void Show(engine::ScreenMargins margins) { browser->ShowSubview(margins); }
    void Resize(engine::ScreenMargins margins) { browser->ResizeSubview(margins); }
    void OpenSubviewUrl(Text url);
    void OpenSubviewHtml(Text html) { browser->OpenSubviewHtml(html); }
    void Hide() { browser->HideSubview(false); }

    void OnBrowserJSCallback(Text text) override;
    void OnBrowserFinishedLoading(Text url) override;
    void OnBrowserStartedLoading(Text url) override;
    void OnBrowserHttpResponse(Text url, Text status) override;
    void OnBrowserFinishedLoadingWithError(Text url, Text error) override;
    void OnBrowserClosed() override;

    // Handlers receive references to texts that live only as long as the posted call, so a handler
    // that needs one later must copy it.
    engine::Event<> BrowserClosedEvent;
    engine::Event<Text> BrowserStartedLoadingEvent;
    engine::Event<Text> BrowserFinishedLoadingEvent;
    engine::Event<Text, Text> BrowserFinishedLoadingWithErrorEvent;
    engine::Event<Text, Text> BrowserHttpResponseEvent;
    engine::Event<Text> BrowserJSCallbackEvent;

private:
    // Declared after the events, so they exist before the browser is handed its listener and
    // outlive it on destruction.
    std::unique_ptr<engine::Browser> browser = engine::Browser::Create(*this);
};

}  // namespace rozized
