/*
 * Turns a configured choice of spawn area into a world position, and reports settings that do not
 * fit the choice. One enum value decides which of the other fields counts: GetPos reads the field
 * of that choice alone, and draws a new random point on each call where the choice is a circle or
 * a set of rectangles. GetPos follows its references without testing them, so it depends on the
 * rules that CheckIfSetupCorrectly checks.
 */
#include "actions/spawn/spawn_area_info.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/placement/placement_base.h"

namespace rozized {

using namespace engine;

void CustomArea::Describe(Type<CustomArea>& type) {
    type.Field("from", &CustomArea::from).Required();
    type.Field("to", &CustomArea::to).Required();
}

void SpawnAreaInfo::Describe(Type<SpawnAreaInfo>& type) {
    type.Field("spawnAreaType", &SpawnAreaInfo::spawnAreaType);
    type.Field("spawnRadius", &SpawnAreaInfo::spawnRadius);
    type.Field("spawnSpecificPos", &SpawnAreaInfo::spawnSpecificPos);
    type.Field("customAreas", &SpawnAreaInfo::customAreas);
    type.Field("customPlacement", &SpawnAreaInfo::customPlacement);
}

Vec2 SpawnAreaInfo::GetPos(Vec2 itemPosition) const {
    switch (spawnAreaType) {
        case SpawnAreaType::Default: break;
        case SpawnAreaType::SpawnRadius: return itemPosition + GetRandomCustomPlacementPos();
        case SpawnAreaType::SpecificPos: return spawnSpecificPos->Position();
        case SpawnAreaType::CustomAreas: {
            const CustomArea area = CollectionExtensions::GetRandomItemFromList(customAreas);
            const Vec2 from = area.from->Position(), to = area.to->Position();
            // Each axis has its own draw, so the point can fall anywhere in the rectangle and not
            // just on its diagonal. With corners (0, 0) and (4, 2), draws of 0.5 and 0.25 give (2,
            // 0.5).
            return from + (to - from) * Vec2{Random::Value(), Random::Value()};
        }
        // Without any scatter: SpawnOnStart adds GetRandomCustomPlacementPos for each item itself.
        case SpawnAreaType::CustomPlacement: return customPlacement->Position();
    }
    return itemPosition;
}

void SpawnAreaInfo::CheckIfSetupCorrectly(const Entity& owner, Problems& problems) const {
    const auto check = [&](SpawnAreaType type, std::string_view field, bool isSet) {
        // A field must be set exactly when its own type is chosen. With SpecificPos chosen, an
        // empty spawnSpecificPos and a filled customAreas give two reports.
        if (isSet == (spawnAreaType == type)) return;
        problems.Report(
            fmt::format("{} _spawnAreaType is set to {}, but it has {}{} reference set! {} or check if _spawnAreaType "
                        "is set correctly.",
                        owner.Path(), EnumName(spawnAreaType), isSet ? "" : "no ", field,
                        isSet ? "Remove the reference" : "Add it"));
    };
    check(SpawnAreaType::SpecificPos, "spawnSpecificPos", spawnSpecificPos);
    check(SpawnAreaType::CustomAreas, "customAreas", !customAreas.empty());
    check(SpawnAreaType::CustomPlacement, "customPlacement", customPlacement);
}

}  // namespace rozized
