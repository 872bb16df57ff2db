/*
 * Groups the given assets by id and logs each group of two or more, with a red line above and
 * below.
 */
#include "items/model/id_holder_so.h"

#include "foundation/logging/log.h"

namespace rozized {

using namespace engine;

void IdHolderSO::Describe(Type<IdHolderSO>& type) { type.Field("id", &IdHolderSO::id).Required(); }

void IdHolderSO::ReportDuplicateIds(const std::vector<const IdHolderSO*>& assets) {
    OrderedMap<std::string, std::vector<const IdHolderSO*>> groups;
    for (const IdHolderSO* asset : assets) {
        // Absent entries are skipped. The ids a, b, a give a group of two and a group of one, of
        // which only the first is reported.
        if (asset) groups[asset->id].push_back(asset);
    }
    const auto rule = [] { Log::Message(std::string(50, '-'), Color{1, 0, 0}); };
    for (const auto& [sharedId, group] : groups) {
        if (group.size() < 2) continue;
        rule();
        LogError(fmt::format("{} duplicates with id [{}] found! Resolve with [Assign New Id] button", group.size(),
                             sharedId));
        for (const IdHolderSO* asset : group) LogError("Duplicate: " + asset->Name(), asset);
        rule();
    }
}

}  // namespace rozized
