#pragma once

#include "platform/engine.h"

namespace rozized {

namespace HierarchyExtensions {
/// The parent itself, then everything below it, depth first.
std::vector<engine::Entity*> GetAllChildren(engine::Entity& parent);
}  // namespace HierarchyExtensions

}  // namespace rozized
