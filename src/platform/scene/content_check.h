#pragma once

namespace engine {

/// Loads every template, data asset and scene, and runs the CheckContent hooks. Mistakes are logged as errors.
void CheckAllContent();

}  // namespace engine
