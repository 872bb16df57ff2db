#pragma once

namespace rozized {

/// These benchmarks start the game's services, which would weigh on the others; registering them last runs them last.
void RegisterShippedLocations();

}  // namespace rozized
