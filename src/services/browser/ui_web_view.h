#pragma once

#include "platform/device/browser.h"
#include "platform/engine.h"
#include "platform/ui/ui_graphic.h"

namespace rozized {

/// Lays the browser's sub-view over its rectangle of an overlay canvas. Only one can be active.
class UIWebView : public engine::UiGraphic {
public:
    void SetLink(const std::string& url);
    void SetHtml(const std::string& html);

    engine::Event<const std::string&> OnJsValueReceived;

private:
    void OnEnable() override;
    void OnEndOfFrame() override;
    void OnDisable() override;
    engine::ScreenMargins MeasureMargins() const;

    static inline engine::Ref<UIWebView> currentInstance;
    engine::ScreenMargins margins;
};

}  // namespace rozized
