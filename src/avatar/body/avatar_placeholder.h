#pragma once

#include "platform/engine.h"

namespace rozized {

/// Marks the object whose x scale tells which way an avatar faces.
class AvatarPlaceholder : public engine::Component {
public:
    bool IsFlipped() const { return GetEntity().LocalScale().x < 0; }
};

}  // namespace rozized
