/*
 * Describes paper designs as data: a colour, opening particles and one pattern per box size,
 * looked up by GetPatternData.
 */
#include "stations/packing/packing_paper_data_so.h"

#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PackingPaperDataSO);
ENGINE_REGISTER(PackingPaperDataContainerSO);

void PackingPaperDataSO::PatternData::Describe(Type<PatternData>& type) {
    // The key is capitalised, unlike the member.
    type.Field("Size", &PatternData::size);
    type.Field("VisualPrefab", &PatternData::VisualPrefab).Required();
    type.Field("Offset", &PatternData::Offset);
}

void PackingPaperDataSO::Describe(Type<PackingPaperDataSO>& type) {
    type.Base<IdHolderSO>();
    type.Field("Color", &PackingPaperDataSO::color);
    type.Field("UnpackParticles", &PackingPaperDataSO::unpackParticles);
    type.Field("patterns", &PackingPaperDataSO::patterns);
}

const PackingPaperDataSO::PatternData* PackingPaperDataSO::GetPatternData(Size size) const {
    // If a size is listed twice, the first entry wins. The pointer returned leads into the
    // patterns vector and holds as long as that vector is unchanged.
    const auto found = std::ranges::find(patterns, size, &PatternData::size);
    return found == patterns.end() ? nullptr : &*found;
}

void PackingPaperDataContainerSO::Describe(Type<PackingPaperDataContainerSO>& type) {
    type.Base<IdHoldersContainerSO>();
}

}  // namespace rozized
