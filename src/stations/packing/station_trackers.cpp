// The packing paper and the science class's board.

#include "analytics/trackers/location_tracker.h"
#include "items/model/items_container.h"
#include "stations/drawing/smartboard_drawing_controller.h"
#include "stations/packing/packing_placements.h"

namespace rozized {

class AnalyticsPackingPaper : public TrackerWhileEnabled<PlacementPackingPaperRack> {
    void Subscribe() override {
        Listen(watched->Container()->OnItemPlacementStart, kPlacedByPlayer,
               InteractionOnce(Stats::CHANGED_PACKING_PAPER));
    }
};

class AnalyticsRozizedSmartboard : public TrackerFromStart<SmartboardDrawingController> {
    void Subscribe() override {
        // The board raises its event at every step of a stroke.
        const auto isFirst = [this] { return !std::exchange(triedSendingEvent, true); };
        Listen(watched->OnDraw, isFirst, InteractionOnce(Stats::PAINTED_ON_THE_SCIENCE_CLASS_BOARD));
    }

    bool triedSendingEvent = false;
};

ENGINE_REGISTER(AnalyticsPackingPaper);
ENGINE_REGISTER(AnalyticsRozizedSmartboard);

}  // namespace rozized
