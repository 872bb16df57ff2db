#pragma once

namespace rozized {

// TODO(stations): count the gifts of the rewards station and time their refill.
class RewardsDataManager {
public:
    /// In seconds; 0 while gifts are left.
    static float TimeUntilNextGift() { return 0; }
};

}  // namespace rozized
