/*
 * Supplies the fixed words that label a gameplay event. Name, category and sub category are
 * separate structs, so the compiler rejects one constant where another kind is expected. They
 * carry views of literals and become owned strings only in ToString, which is also where the two
 * marker words get their real text.
 */
#pragma once

#include <string>
#include <string_view>

// The words of gameplay events. Each holds a text that must outlive it.
namespace rozized {

namespace EventNames {

struct EventName {
    std::string ToString() const { return std::string(Value); }
    std::string_view Value;
};

inline constexpr EventName PLAYER_BEHAVIOUR{"Player Behavior"};
inline constexpr EventName ENGAGEMENT{"Engagement"};

}  // namespace EventNames

namespace Categories {

struct EventCategory {
    /// AREA_NAME reads as the name of the area that the player is in.
    std::string ToString() const;
    std::string_view Value;
};

// A marker, resolved at each ToString call: an event built in one area and sent from another
// carries the later area's name.
inline constexpr EventCategory AREA_NAME{"area_name"};
inline constexpr EventCategory ANIMATIONS{"Animations"};
inline constexpr EventCategory CHARACTER_CUSTOMIZATION{"Character Customization"};
inline constexpr EventCategory CHARACTER_CREATION{"Character Creation"};
inline constexpr EventCategory CHARACTER_SELECTION{"Character Selection"};
inline constexpr EventCategory DROP_OFF{"Drop Off"};
inline constexpr EventCategory TOTAL_PLAY_TIME{"Total Play Time"};
inline constexpr EventCategory AREAS_VISITED{"Areas Visited"};
inline constexpr EventCategory SCREEN_RECORDING{"Screen Recording"};

}  // namespace Categories

namespace SubCategories {

struct SubCategory {
    /// SUB_AREA reads as the name of the active scene.
    std::string ToString() const;
    std::string_view Value;
};

inline constexpr SubCategory EMOTIONS{"Emotions"};
inline constexpr SubCategory ITEMS{"Items"};
inline constexpr SubCategory OPEN_TIMES{"Open Times"};
inline constexpr SubCategory OTHERS{"Others"};
inline constexpr SubCategory POSES{"Poses"};
inline constexpr SubCategory OPTIONS_SELECTED{"Options Selected"};
inline constexpr SubCategory HEIGHT{"Height"};
inline constexpr SubCategory ENTER_TIMES{"Enter Times"};
inline constexpr SubCategory CHARACTERS_CREATED{"Characters Created"};
inline constexpr SubCategory ITEMS_PLACEMENT{"Items Placement"};
inline constexpr SubCategory CHARACTERS_PLACEMENT{"Characters Placement"};
inline constexpr SubCategory INTERACTIONS{"Interactions"};
inline constexpr SubCategory GIFTS{"Gifts"};
inline constexpr SubCategory PACKING{"Packing"};
inline constexpr SubCategory SECRETS{"Secrets"};
inline constexpr SubCategory SOUNDS{"Sounds"};
inline constexpr SubCategory OVER_TIME{"Over Time"};
inline constexpr SubCategory BY_AREA{"By Area"};
// Also a marker, matched by text, so another SubCategory holding the same words is replaced too.
// BY_AREA is sent as written.
inline constexpr SubCategory SUB_AREA{"Sub Area"};
inline constexpr SubCategory TOTAL_AREAS_VISITED{"Total Areas Visited"};
inline constexpr SubCategory RECORDING_TIMES{"Recording Times"};

}  // namespace SubCategories

namespace Intervals {
// As the interval of SendIntervalEvent, 1 sends each occurrence up to the maximum.
inline constexpr int INTERVAL_1 = 1;
inline constexpr int INTERVAL_5 = 5;
}  // namespace Intervals

namespace Limits {
// Together with an interval of 5 this lets six events out: occurrences 1, 5, 10, 15, 20 and 25.
inline constexpr int LIMIT_25 = 25;
inline constexpr int LIMIT_100 = 100;
}  // namespace Limits

}  // namespace rozized
