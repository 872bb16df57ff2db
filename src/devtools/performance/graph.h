#pragma once

#include "platform/engine.h"
#include "platform/ui/ui_graphic.h"

namespace engine {
class Batcher;
class UiLabel;
class UiRect;
}  // namespace engine

namespace rozized {

/// One band of a graph: values up to `value` fill `size` units of its height.
struct GraphVerticalSection {
    static void Describe(engine::Type<GraphVerticalSection>& type);

    engine::Color color;
    /// What the indicator shows for a value in this band.
    engine::Color indicatorColor;
    int size = 0;
    int value = 0;
    engine::Ref<engine::UiLabel> textElement;
};

/// The coloured bands behind a graph, with the value of each band and the seconds along the bottom.
class BackgroundRenderer : public engine::UiGraphic {
public:
    static void Describe(engine::Type<BackgroundRenderer>& type);

    void SetSections(const std::vector<GraphVerticalSection>& value);
    void SetSecondsToSave(float seconds);
    void UpdateSize();
    void UpdateHorizontalLegend();
    void UpdateVerticalLegend();
    void Paint(engine::UiPainter& painter, const engine::Rect& area) override;

private:
    std::vector<engine::Ref<engine::UiLabel>> horizontalSection;
    std::vector<GraphVerticalSection> sections;
    engine::Template<engine::UiLabel> textPrefab;
    float secondsToSave = 60;
};

/// The graph's line: a fixed number of points over the last seconds, drawn in screen pixels after the frame.
class UILineRenderer : public engine::Component {
public:
    static void Describe(engine::Type<UILineRenderer>& type);

    void Init(float secondsToSave, engine::UiRect* area);
    void SetSections(const std::vector<GraphVerticalSection>& value);
    void AddValue(float value);
    /// The height of a value: the bands make the scale piecewise linear.
    float RecalculateValue(float value) const;
    engine::Color GetColorForGraphValue(float height) const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    engine::Color MinValueColor() const { return minValueColor; }
    engine::Color MaxValueColor() const { return maxValueColor; }
    const std::vector<engine::Vec2>& Points() const { return data; }
    float Height() const { return maxCorner.y - minCorner.y; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void UpdateCorners();
    void Draw(engine::Batcher& batcher) const;

    int dataLength = 60;
    std::vector<engine::Vec2> data;
    float lineWidth = 2;
    engine::Color color = engine::Color::White();
    float startValue = 0;
    engine::Ref<engine::UiRect> parentRectTransform;
    std::vector<GraphVerticalSection> sections;
    engine::Vec2 minCorner{0}, maxCorner{0};
    float maxVerticalValue = 1;
    float spaceBetweenPoints = 0;
    float minTimeForElement = 1;
    float lastUpdated = 0;
    int totalSectionsSize = 0;
    float minValue = 0, maxValue = 0;
    engine::Color minValueColor = engine::Color::White(), maxValueColor = engine::Color::White();
};

/// A graph of one figure over the last minute, in coloured value bands.
class Graph : public engine::UiGraphic {
public:
    static void Describe(engine::Type<Graph>& type);

    void Init();
    void AddValue(float value);
    engine::Color GetColorForIndicator() const;
    float GraphHeight() const;

    void Paint(engine::UiPainter& painter, const engine::Rect& area) override;

private:
    std::vector<GraphVerticalSection> sections;
    engine::Ref<BackgroundRenderer> backgroundRenderer;
    engine::Ref<UILineRenderer> lineRenderer;
    float secondsToSave = 60;
    float bottomPadding = 30;
    bool useMaxValueForIndicator = false;
    bool initialized = false;
};

}  // namespace rozized
