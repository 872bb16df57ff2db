/*
 * Ties the browser's sub-view to the rectangle of a UI element. Enabling the element measures its
 * margins, shows the sub-view and passes on script messages; each end of frame follows layout
 * changes, and disabling undoes it all. A static reference marks the one active view.
 */
#include "services/browser/ui_web_view.h"

#include "platform/assets/not_placed.h"
#include "platform/ui/ui_rect.h"
#include "services/browser/zent_in_app_browser.h"
#include "services/logging/zent_logger.h"

namespace rozized {

ENGINE_REGISTER(UIWebView);
ENGINE_NOT_PLACED(UIWebView, "no screen lays a page over part of itself; links open the whole browser");

void UIWebView::SetLink(const std::string& url) { ZentInAppBrowser::Instance()->OpenSubviewUrl(url); }
void UIWebView::SetHtml(const std::string& html) { ZentInAppBrowser::Instance()->OpenSubviewHtml(html); }

void UIWebView::OnEnable() {
    if (currentInstance) {
        ZentLogger::LogWarning("Only one instance can be active at the time. Disabling latest...");
        // This triggers no cleanup of the first view: OnDisable returns early for an instance that
        // is not the current one.
        return GetEntity().SetActive(false);
    }
    currentInstance = this;
    margins = MeasureMargins();
    ZentInAppBrowser::Instance()->Show(margins);
    ZentInAppBrowser::Instance()->BrowserJSCallbackEvent.Add(
        this, [this](const std::string& text) { OnJsValueReceived.Raise(text); });
}

void UIWebView::OnEndOfFrame() {
    const engine::ScreenMargins current = MeasureMargins();
    // Stores the new margins and compares the old ones in one step, so the browser is resized only
    // on a change.
    if (std::exchange(margins, current) != current) ZentInAppBrowser::Instance()->Resize(current);
}

void UIWebView::OnDisable() {
    if (currentInstance != this) return;
    ZentInAppBrowser::Instance()->BrowserJSCallbackEvent.RemoveAll(this);
    ZentInAppBrowser::Instance()->Hide();
    currentInstance.Reset();
}

// Margins are distances from the screen edges, with y counted from the bottom. On a 1000 by 800
// screen, an area from (100, 50) to (900, 700) gives left 100, bottom 50, right 100 and top 100.
engine::ScreenMargins UIWebView::MeasureMargins() const {
    const engine::Rect area = engine::UiRect::AreaOf(GetEntity()).Transformed(GetEntity().WorldMatrix());
    const engine::Vec2i near = area.min;
    const engine::Vec2i far = engine::Vec2(engine::Application::ScreenSize()) - area.max;
    return {.top = far.y, .bottom = near.y, .left = near.x, .right = far.x};
}

}  // namespace rozized
