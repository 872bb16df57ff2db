#pragma once

#include "platform/scene/component.h"

namespace engine {

class UiRect;

/// Lines up the active children that have a UiRect, from the left and from the top. They keep their own sizes.
class UiLayout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    static void Describe(Type<UiLayout>& type);

    /// The canvas does this in every frame; call it to read the places earlier.
    void Apply();

    Flow flow = Flow::Row;
    Vec2 spacing{0};
    Vec2 padding{0};
    /// Where the children gather: [0, 1] is the top left corner.
    Vec2 align{0.5f};
    /// For a grid; 0 takes as many as fit.
    int columns = 0;
    /// Makes the object as long as its children need, as the content of a scroll view must be.
    bool fit = false;

private:
    int ColumnCount(const std::vector<UiRect*>& children, float width) const;

    bool applying = false;
};

}  // namespace engine
