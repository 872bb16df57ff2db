#pragma once

#include "platform/scene/component.h"

namespace engine {

class UiRect;

/// Anchors a child of a canvas to the part of the screen that nothing covers.
class SafeArea : public Component {
public:
    static void Describe(Type<SafeArea>& type);

private:
    void OnCreate() override;
    void Apply();

    Ref<UiRect> rect;
};

}  // namespace engine
