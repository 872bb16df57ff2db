#pragma once

namespace rozized {

// TODO(rooms): the garden's record of one spot.
struct PlantSpotData {};

}  // namespace rozized
