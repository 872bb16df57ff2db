#pragma once

#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace engine {
class UiButton;
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace rozized {

class Graph;

/// A panel that a finger drags about, and that a button expands and collapses.
class ZentDragableUI : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* EXPAND_TEXT = "Expand";
    static constexpr const char* COLLAPSE_TEXT = "Collapse";

    static void Describe(engine::Type<ZentDragableUI>& type);

    void ExpandCollapse();
    /// As tall as its children and 50 more.
    void Resize();
    bool IsExpanded() const { return expanded; }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    virtual void OnExpand() {}
    virtual void OnCollapse() {}

private:
    engine::Vec3 offset{0};
    engine::Ref<engine::UiRect> rectTransform;
    engine::Ref<engine::UiButton> expandCollapseButton;
    engine::Ref<engine::UiLabel> expandCollapseButtonText;
    engine::Ref<engine::Entity> rootPanel;
    bool expanded = false;
};

/// One line of the pop-up, and its graph when the pop-up is expanded.
class Indicator : public engine::Component {
public:
    static void Describe(engine::Type<Indicator>& type);

    void SetValue(std::string_view characters, float value);
    void SetValue(engine::Color color, const std::string& text);
    void Expand() { Resize(true); }
    void Collapse() { Resize(false); }
    void Resize(bool expand);

private:
    void OnStart() override;

    engine::Ref<engine::UiLabel> valueLabel;
    engine::Ref<engine::UiImage> image;
    engine::Ref<Graph> graph;
    engine::Ref<engine::UiRect> rectTransform;
    engine::Vec2 size{0};
};

/// The testers' pop-up: frames a second and memory in use, as lines and, expanded, as graphs of the last minute.
class PerformancePopUp : public ZentDragableUI {
public:
    static constexpr int BYTES_IN_MB = 1048576;

    static void Describe(engine::Type<PerformancePopUp>& type);

    void UpdateFPS();
    void UpdateCurrentMemory();
    void UpdateMaxMemory();
    /// The digit of `value` at a decimal place (1, 10, 100, ...), or a blank for a 0 that need not show.
    static char GetPlace(int value, int place, bool showZero);

    const std::string& FrameText() const { return frameData; }
    const std::string& MemoryText() const { return memoryData; }

    /// Its close button hides it; whoever shows it hears so here.
    engine::Event<> OnClosed;

protected:
    void OnExpand() override;
    void OnCollapse() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Writes a number right-aligned into `width` places of the buffer from `at`, blanks before its first digit.
    static void WriteNumber(std::string& buffer, std::size_t at, int width, int value);

    void Close();

    engine::Ref<Indicator> frameIndicator;
    engine::Ref<Indicator> memoryIndicator;
    engine::Ref<engine::UiButton> closeButton;
    std::string frameData;
    std::string memoryData;
    int totalMemory = 0;
    int fps = 0;
    float percent = 0;
};

}  // namespace rozized
