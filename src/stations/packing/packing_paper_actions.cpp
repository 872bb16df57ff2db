/*
 * Links a roll of paper to the gift box that wears it. The roll supplies sheets and the paper's
 * data; the box applies that data as a colour and a pattern for its own size. Only the paper's id
 * is saved, and restoring sends the paper found by it through ApplyPackingPaper again, which
 * rebuilds the look.
 */
#include "stations/packing/packing_paper_actions.h"

#include "items/model/item_base.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionPackingPaperProvide);
ENGINE_REGISTER(ActionPackingPaperReceive);

void ActionPackingPaperProvide::Describe(Type<ActionPackingPaperProvide>& type) {
    type.Base<ActionBase>();
    type.Field("paperPrefab", &ActionPackingPaperProvide::paperPrefab).Required();
    type.Field("packingPaperData", &ActionPackingPaperProvide::packingPaperData).Required();
}

Entity& ActionPackingPaperProvide::GetPackingPaperObject() { return paperPrefab.Instantiate({.parent = &GetEntity()}); }

void PackingPaperSaveData::Describe(Type<PackingPaperSaveData>& type) {
    type.Field("packingPaperID", &PackingPaperSaveData::packingPaperID);
}

void ActionPackingPaperReceive::Describe(Type<ActionPackingPaperReceive>& type) {
    using Self = ActionPackingPaperReceive;
    type.Base<ActionBase>();
    type.Field("boxSize", &Self::boxSize);
    type.Field("packingPaperDataContainer", &Self::packingPaperDataContainer).Required();
    type.Field("boxSr", &Self::boxSr);
    type.Field("patternContainer", &Self::patternContainer).Required();
}

void ActionPackingPaperReceive::OnValidate(Problems& problems) {
    // Names the entity in the report, so the faulty prefab can be found; ApplyPackingPaper sets
    // the colour on this renderer.
    if (!boxSr) problems.Report(fmt::format("'{}' is missing 'boxSr' reference.", GetEntity().Name()));
}

void ActionPackingPaperReceive::ApplyPackingPaper(PackingPaperDataSO* paper) {
    if (!paper) return;
    packingPaperData = paper;
    boxSr->SetColor(paper->GetColor());
    // A paper without a pattern for this size still gives its colour.
    if (const auto* pattern = paper->GetPatternData(boxSize)) {
        Entity& visual = pattern->VisualPrefab.Instantiate({.parent = patternContainer});
        // The offset adds to the prefab's own position: (0, 1, 0) with an offset of (0.5, 0, 0)
        // gives (0.5, 1, 0).
        visual.SetLocalPosition(visual.LocalPosition() + pattern->Offset);
    }
}

PackingPaperSaveData ActionPackingPaperReceive::CaptureState() {
    return {.packingPaperID = packingPaperData ? packingPaperData->Id() : ""};
}

void ActionPackingPaperReceive::RestoreState(const PackingPaperSaveData& state) {
    ApplyPackingPaper(packingPaperDataContainer->GetItemByID(state.packingPaperID));
}

}  // namespace rozized
