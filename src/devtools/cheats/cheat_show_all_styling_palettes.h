#pragma once

namespace rozized {

// TODO(devtools): the console switch that sets this.
class CheatShowAllStylingPalettes {
public:
    static inline bool ShowAllPalettes = false;
};

}  // namespace rozized
