#pragma once

#include "items/model/action_base.h"
#include "save/components/savable_component.h"
#include "stations/packing/packing_paper_data_so.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

/// A roll of wrapping paper.
class ActionPackingPaperProvide : public PassiveAction {
public:
    static void Describe(engine::Type<ActionPackingPaperProvide>& type);

    /// A new sheet, made below the roll's object.
    engine::Entity& GetPackingPaperObject();
    PackingPaperDataSO* PackingPaperData() const { return packingPaperData; }

private:
    engine::Template<> paperPrefab;
    engine::Ref<PackingPaperDataSO> packingPaperData;
};

struct PackingPaperSaveData {
    static void Describe(engine::Type<PackingPaperSaveData>& type);

    /// Empty for a box that is not wrapped.
    std::string packingPaperID;
};

/// A gift box, which takes the colour and the pattern of a paper.
class ActionPackingPaperReceive : public PassiveAction, public SavesState<PackingPaperSaveData> {
public:
    static void Describe(engine::Type<ActionPackingPaperReceive>& type);

    /// Each call adds a pattern over those before it; null does nothing.
    void ApplyPackingPaper(PackingPaperDataSO* paper);
    PackingPaperDataSO::Size BoxSize() const { return boxSize; }
    PackingPaperDataSO* PackingPaperData() const { return packingPaperData; }

protected:
    void OnValidate(engine::Problems& problems) override;
    PackingPaperSaveData CaptureState() override;
    void RestoreState(const PackingPaperSaveData& state) override;

private:
    PackingPaperDataSO::Size boxSize = PackingPaperDataSO::Size::Small;
    engine::Ref<PackingPaperDataContainerSO> packingPaperDataContainer;
    engine::Ref<engine::SpriteRenderer> boxSr;
    engine::Ref<engine::Entity> patternContainer;
    engine::Ref<PackingPaperDataSO> packingPaperData;
};

}  // namespace rozized
