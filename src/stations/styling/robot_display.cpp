/*
 * Runs the hairstyle carousel on a robot's screen. Initialize builds the ring of unlocked
 * templates and FillSlots spawns one entry per display position, starting at currentIndex; the
 * middle slot is the choice. Animate shifts the entries and, once the leaving one has shrunk,
 * ScaleIn advances currentIndex and spawns the newcomer, while isAnimating holds off further
 * input. SetColors paints an entry and also records the item and palette pairs that a tap later
 * hands to the robot controller. Unlocks are saved by name and restored by moving templates out of
 * the locked list, so loading has to follow Initialize, which resets the ring.
 */
#include "stations/styling/robot_display.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/color_palette.h"
#include "dressup/catalogue/item_base_so.h"
#include "dressup/outfit/attachments_handler.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "stations/styling/robot_controller.h"
#include "stations/styling/robot_item_actions.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RudoRobotHairstyleEntry);
ENGINE_REGISTER(RudoRobotDisplayController);
ENGINE_REGISTER(RudoRobotDisplayButton);

namespace {

// Saved form of the unlocks: an object that wraps a list of names. Saves are read by the key
// strings below, so changing one cuts off the unlocks stored under it.
struct SaveData {
    static void Describe(Type<SaveData>& type) {
        type.Field("<UnlockedHairstyles>k__BackingField", &SaveData::UnlockedHairstyles);
    }
    struct Names {
        static void Describe(Type<Names>& type) { type.Field("list", &Names::list); }
        std::vector<std::string> list;
    };
    Names UnlockedHairstyles;
};

// A missing renderer is skipped, so a hairstyle can do without a highlight or a base.
void Paint(SpriteRenderer* renderer, const ColorData& colors) {
    if (!renderer) return;
    Material& material = renderer->OwnMaterial();
    material.SetColor(ColorPalette::TOP_COLOR_NAME, colors.MainColor);
    material.SetColor(ColorPalette::BOTTOM_COLOR_NAME, colors.LightShade);
}

}  // namespace

// Shares ownership if a shared_ptr already holds the palette. Otherwise the result gets a deleter
// that does nothing, because the palette belongs to someone else; holding that pointer does not
// prolong the palette's life. Null gives an empty pointer, which SetColors takes as no palette.
PalettePtr KeepPalette(ColorPalette* palette) {
    if (!palette) return {};
    if (PalettePtr shared = palette->weak_from_this().lock()) return shared;
    return PalettePtr(palette, [](ColorPalette*) {});
}

void RudoRobotHairstyleEntry::HairstyleRenderer::Describe(Type<HairstyleRenderer>& type) {
    type.Field("category", &HairstyleRenderer::category);
    type.Field("BaseRenderer", &HairstyleRenderer::BaseRenderer);
    type.Field("HighlightRenderer", &HairstyleRenderer::HighlightRenderer);
}

void RudoRobotHairstyleEntry::Describe(Type<RudoRobotHairstyleEntry>& type) {
    type.Field("hairRenderers", &RudoRobotHairstyleEntry::hairRenderers);
    type.Field("associatedItems", &RudoRobotHairstyleEntry::associatedItems);
    // The name is the key for saving, unlocking, scrolling and telling free hairstyles apart, so
    // it should be unique among the templates, and renaming one orphans its saved unlock.
    type.Field("HairstyleName", &RudoRobotHairstyleEntry::hairstyleName).Required();
}

// Paints the renderers by category and rebuilds the list of items to give. A renderer whose
// category has no palette keeps its present colours and adds no item, so the list can be shorter
// than associatedItems.
void RudoRobotHairstyleEntry::SetColors(const CategoryPalettes& palettes) {
    currentPaletteData.clear();
    for (const HairstyleRenderer& renderers : hairRenderers) {
        const auto found = std::ranges::find(palettes, renderers.category, &CategoryPalettes::value_type::first);
        if (found == palettes.end() || !found->second) continue;
        const ColorPalette& palette = *found->second;
        Paint(renderers.BaseRenderer.Get(), palette.BaseColorData());
        Paint(renderers.HighlightRenderer.Get(), palette.HighlightColorData());
        const auto item = std::ranges::find_if(associatedItems, [&](const Ref<ItemBaseSO>& each) {
            return each && each->GetCategory() == renderers.category;
        });
        // Several renderers may share a category, but the item goes in once. Two Hair_Main
        // renderers and one Hair_Back renderer, with an item for each category, give two pairs.
        if (item != associatedItems.end() &&
            std::ranges::find(currentPaletteData, *item, &HairstyleItems::value_type::first) ==
                currentPaletteData.end()) {
            currentPaletteData.emplace_back(*item, found->second);
        }
    }
}

void RudoRobotDisplayController::Describe(Type<RudoRobotDisplayController>& type) {
    using Self = RudoRobotDisplayController;
    type.Field("freeHairstyles", &Self::freeHairstyles);
    type.Field("lockedHairstyles", &Self::lockedHairstyles);
    type.Field("rudoRobotController", &Self::rudoRobotController).Wire(Wiring::Parents).Required();
    type.Field("defaultPalette", &Self::defaultPalette).Required();
    type.Field("displayPositions", &Self::displayPositions).Required();
    type.Field("animateTime", &Self::animateTime);
    type.Field("sideScale", &Self::sideScale);
    type.Field("centerScale", &Self::centerScale);
    type.Field("entriesHolder", &Self::entriesHolder).Required();
    type.Field("emptyHairstyle", &Self::emptyHairstyle);
    type.Method("ScreenEnabled", &Self::ScreenEnabled);
    type.Method("CurrentHairstyleName", &Self::CurrentHairstyleName);
    type.Method("UnlockedNames", &Self::UnlockedNames);
}

// Decides which categories get a palette: a Barber robot colours beards alone, other types the
// four hair categories.
const std::vector<Category>& RudoRobotDisplayController::GetHairstyleCategories() const {
    return rudoRobotController->RobotType() == RudoRobotType::Barber ? beardCategories : hairstyleCategories;
}

// Resets the ring to the free hairstyles, dropping unlocks made before. The holder's children are
// copied before the loop, so that destroying them cannot disturb the list being walked.
void RudoRobotDisplayController::Initialize() {
    screenEnabled = false;
    currentIndex = 0;
    unlockedHairstyles = freeHairstyles;
    // The empty hairstyle goes to the front unless the free list already has it. With currentIndex
    // 0 and three slots it then stands at the left, and ring index 1 is in the middle.
    if (emptyHairstyle && std::ranges::find(unlockedHairstyles, emptyHairstyle) == unlockedHairstyles.end()) {
        unlockedHairstyles.insert(unlockedHairstyles.begin(), emptyHairstyle);
    }
    // The entries that stand in the scene only show where the carousel goes.
    for (Entity* child : std::vector(entriesHolder->Children())) Destroy(*child);
    currentItems.clear();
    FillSlots();
}

// Forgets the old entries without destroying them, so callers must have done that before.
void RudoRobotDisplayController::FillSlots() {
    currentItems.clear();
    if (Count() == 0) return LogWarning("No unlocked hairstyles available.", this);
    for (int slot = 0; slot < Slots(); ++slot) {
        // The ring wraps when there are fewer hairstyles than slots: two hairstyles in three slots
        // show as 0, 1, 0.
        RudoRobotHairstyleEntry& entry = Spawn(unlockedHairstyles[(currentIndex + slot) % Count()], slot);
        entry.GetEntity().SetLocalScale(slot == Slots() / 2 ? centerScale : sideScale);
        currentItems.emplace_back(&entry);
    }
    // New entries must not show over the robot's face while the screen is off.
    if (!screenEnabled) DisableHairstyleEntries();
}

// Places and colours a new entry but leaves its scale to the caller: FillSlots sets the final
// size, ScaleIn starts from zero. The slot must be a valid index into displayPositions.
RudoRobotHairstyleEntry& RudoRobotDisplayController::Spawn(const Entry& entry, int slot) {
    RudoRobotHairstyleEntry& made = entry.Instantiate({.parent = entriesHolder.Get()});
    made.GetEntity().SetLocalPosition(displayPositions[slot]);
    Tint(made);
    return made;
}

// Picks colours by precedence: a hairspray held by the robot, then the hair of the seated avatar,
// then the default palette.
void RudoRobotDisplayController::Tint(RudoRobotHairstyleEntry& entry) const {
    CategoryPalettes palettes;
    if (PalettePtr spray = rudoRobotController->GetCurrentHairsprayColorPalette()) {
        for (Category category : GetHairstyleCategories()) palettes.emplace_back(category, spray);
    } else if (SavableAvatar* avatar = rudoRobotController->SittingAvatar()) {
        palettes = GetAvatarHairItemPalettes(*avatar);
    } else {
        for (Category category : GetHairstyleCategories())
            palettes.emplace_back(category, KeepPalette(defaultPalette.Get()));
    }
    entry.SetColors(palettes);
}

// Works in two passes, because the fallback is known only after all categories were looked at. If
// the avatar has no palette for Hair_Main, blue for Hair_Back and red for Hair_Fringe, then
// Hair_Main takes blue, the first one found. Without any worn palette the default fills every
// category.
CategoryPalettes RudoRobotDisplayController::GetAvatarHairItemPalettes(SavableAvatar& avatar) const {
    CategoryPalettes own;
    PalettePtr fallback;
    for (Category category : GetHairstyleCategories()) {
        ItemBaseSO* worn = OutfitOf(avatar).GetDressUpItem(category);
        PalettePtr palette = worn ? KeepPalette(worn->GetCustomColorPalette(0)) : nullptr;
        if (palette && !fallback) fallback = palette;
        own.emplace_back(category, palette);
    }
    if (!fallback) fallback = KeepPalette(defaultPalette.Get());
    for (auto& [category, palette] : own) {
        if (!palette) palette = fallback;
    }
    return own;
}

// Colours are set before the entries are shown, so that they do not appear in those of an earlier
// avatar.
void RudoRobotDisplayController::EnableScreen(SavableAvatar* avatar) {
    screenEnabled = true;
    UpdateColors(avatar);
    EnableHairstyleEntries();
}

// Clears the flag as well as hiding the entries, so that entries spawned later stay hidden too.
// ResetToFaceDisplay hides them but leaves the flag as it is.
void RudoRobotDisplayController::DisableScreen() {
    screenEnabled = false;
    DisableHairstyleEntries();
}

void RudoRobotDisplayController::EnableHairstyleEntries() {
    for (RudoRobotHairstyleEntry* entry : currentItems) {
        if (entry) entry->GetEntity().SetActive(true);
    }
}

void RudoRobotDisplayController::DisableHairstyleEntries() {
    for (RudoRobotHairstyleEntry* entry : currentItems) {
        if (entry) entry->GetEntity().SetActive(false);
    }
}

// Takes the avatar's own colours, or the default without an avatar. It does not ask for a
// hairspray, unlike Tint; spray colours come in through SetHairsprayColors.
void RudoRobotDisplayController::UpdateColors(SavableAvatar* avatar) {
    for (RudoRobotHairstyleEntry* entry : currentItems) {
        if (!entry) continue;
        if (avatar) {
            entry->SetColors(GetAvatarHairItemPalettes(*avatar));
        } else {
            CategoryPalettes palettes;
            for (Category category : GetHairstyleCategories())
                palettes.emplace_back(category, KeepPalette(defaultPalette.Get()));
            entry->SetColors(palettes);
        }
    }
}

void RudoRobotDisplayController::SetHairsprayColors(const PalettePtr& palette) {
    CategoryPalettes palettes;
    for (Category category : GetHairstyleCategories()) palettes.emplace_back(category, palette);
    for (RudoRobotHairstyleEntry* entry : currentItems) {
        if (entry) entry->SetColors(palettes);
    }
}

// A press during a move is dropped, not queued, and the choice stays fixed while the robot is
// working.
void RudoRobotDisplayController::NextEntry() {
    if (isAnimating || rudoRobotController->CurrentRudoRobotState() == RudoRobotState::Working) return;
    Animate(true, animateTime);
}

void RudoRobotDisplayController::PreviousEntry() {
    if (isAnimating || rudoRobotController->CurrentRudoRobotState() == RudoRobotState::Working) return;
    Animate(false, animateTime);
}

// First half of a step. Forward moves the entries one slot down and takes slot 0 out; backward
// moves them up and takes out the last. The lists stay unchanged until ScaleIn, so slot numbers
// here are those from before the step.
void RudoRobotDisplayController::Animate(bool forward, float time) {
    // Also keeps ScaleIn from taking a remainder by zero on an empty ring.
    if (Count() == 0 || currentItems.empty()) return LogWarning("No unlocked hairstyles available.", this);
    if (time <= 0) time = animateTime;
    isAnimating = true;
    const int n = Slots();
    const int middle = n / 2;
    const int leaving = forward ? 0 : n - 1;
    for (int k = 0; k < n; ++k) {
        if (k == leaving || !currentItems[k]) continue;
        Entity& entry = currentItems[k]->GetEntity();
        Tween::MoveLocal(entry, displayPositions[forward ? k - 1 : k + 1], time).SetEase(Ease::OutBack);
        // The middle entry gives up its place, so it shrinks to side size on the way.
        if (k == middle) Tween::Scale(entry, sideScale, time / SCALE_ANIMATION_MAGNITUDE).SetEase(Ease::OutBack);
    }
    Entity& gone = currentItems[leaving]->GetEntity();
    gone.SetLocalPosition(displayPositions[leaving]);
    // Shrinking takes half the time and ScaleIn uses the other half. With a time of 0.5 that is
    // 0.25 and 0.25, alongside moves of 0.5.
    Tween::Scale(gone, Vec3(0, 0, 1), time / SCALE_ANIMATION_MAGNITUDE)
        .SetEase(Ease::OutExpo)
        .OnComplete([this, forward, time] { ScaleIn(forward, time); });
}

// Second half of a step: turns currentItems to match the moves already under way, then puts a new
// entry in the slot that came free.
void RudoRobotDisplayController::ScaleIn(bool forward, float time) {
    const int n = Slots();
    Ref<RudoRobotHairstyleEntry> old;
    if (forward) {
        currentIndex = (currentIndex + 1) % Count();
        old = currentItems.front();
        std::rotate(currentItems.begin(), currentItems.begin() + 1, currentItems.end());
    } else {
        // Adding Count() first keeps the remainder from going negative: from 0 in a ring of five,
        // (0 + 5 - 1) % 5 gives 4.
        currentIndex = (currentIndex + Count() - 1) % Count();
        old = currentItems.back();
        std::rotate(currentItems.rbegin(), currentItems.rbegin() + 1, currentItems.rend());
    }
    const int slot = forward ? n - 1 : 0;
    // currentIndex is already advanced and names the hairstyle in slot 0. Forward from 0 with
    // three slots and five hairstyles it is 1, so the last slot gets (1 + 3 - 1) % 5 = 3.
    const Entry& source = unlockedHairstyles[forward ? (currentIndex + n - 1) % Count() : currentIndex];
    RudoRobotHairstyleEntry& fresh = Spawn(source, slot);
    fresh.GetEntity().SetLocalScale(Vec3(0, 0, 1));
    // The screen may have been switched off since the step began.
    fresh.GetEntity().SetActive(screenEnabled);
    currentItems[slot] = &fresh;

    // Two tweens end the step, in either order. The counter is shared because done is copied into
    // both callbacks, and the last to finish releases isAnimating.
    auto pending = std::make_shared<int>(2);
    const auto done = [this, pending] {
        if (--*pending == 0) isAnimating = false;
    };
    const float half = time / SCALE_ANIMATION_MAGNITUDE;
    if (RudoRobotHairstyleEntry* centre = currentItems[n / 2]) {
        Tween::Scale(centre->GetEntity(), centerScale, half).SetEase(Ease::OutBack).OnComplete(done);
    } else {
        done();
    }
    // The old entry, already shrunk to nothing, is kept by the callback and destroyed here, as
    // currentItems no longer refers to it.
    Tween::Scale(fresh.GetEntity(), sideScale, half).SetEase(Ease::OutBack).OnComplete([done, old] {
        if (old) Destroy(old->GetEntity());
        done();
    });
}

RudoRobotHairstyleEntry* RudoRobotDisplayController::CurrentHairstyle() const {
    return currentItems.empty() ? nullptr : currentItems[currentItems.size() / 2].Get();
}

std::string RudoRobotDisplayController::CurrentHairstyleName() const {
    const RudoRobotHairstyleEntry* entry = CurrentHairstyle();
    return entry ? entry->HairstyleName() : "";
}

// An unset template gives an empty name instead of being left out, so positions match the ring.
std::vector<std::string> RudoRobotDisplayController::UnlockedNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : unlockedHairstyles) names.push_back(entry ? entry->HairstyleName() : "");
    return names;
}

// A name already in the ring is ignored without an error, so repeated unlocks do no harm.
void RudoRobotDisplayController::UnlockHairstyle(const std::string& name) {
    const auto named = [&](const Entry& entry) { return entry && entry->HairstyleName() == name; };
    if (std::ranges::any_of(unlockedHairstyles, named)) return;
    const auto locked = std::ranges::find_if(lockedHairstyles, named);
    if (locked == lockedHairstyles.end()) {
        return LogError(fmt::format("Hairstyle '{}' not found in lockedHairstyles. And was not unlocked.", name), this);
    }
    // Copied before the erase, which invalidates the iterator. Appending leaves the other ring
    // indices, and so currentIndex, valid.
    unlockedHairstyles.push_back(*locked);
    lockedHairstyles.erase(locked);
    state = ComponentState::Modified;
    RebuildDisplay();
}

void RudoRobotDisplayController::RebuildDisplay() {
    for (RudoRobotHairstyleEntry* entry : currentItems) {
        if (entry) Destroy(entry->GetEntity());
    }
    FillSlots();
}

// Turns the ring the shorter way round to bring the named hairstyle to the middle.
void RudoRobotDisplayController::ScrollToHairstyle(const std::string& name) {
    const auto found = std::ranges::find_if(
        unlockedHairstyles, [&](const Entry& entry) { return entry && entry->HairstyleName() == name; });
    if (found == unlockedHairstyles.end()) {
        return LogError(fmt::format("Hairstyle '{}' not found in unlockedHairstyles.", name), this);
    }
    const int index = static_cast<int>(found - unlockedHairstyles.begin());
    const int centre = (currentIndex + Slots() / 2) % Count();
    // With five hairstyles, three slots and currentIndex 0, the centre is 1. For index 4, back is
    // (5 + 1 - 4) % 5 = 2 and ahead is (4 + 5 - 1) % 5 = 3, so it goes two steps back. A tie goes
    // forward.
    const int back = (Count() + centre - index) % Count();
    const int ahead = (index + Count() - centre) % Count();
    const int steps = std::min(back, ahead);
    if (steps == 0) return;
    // Two scroll routines at once would add up their steps.
    Stop(scrolling);
    scrolling = Start(ScrollSteps(back >= ahead, steps));
}

// The first wait lets a step already running finish, the second keeps the routine alive until its
// own step ends. Steps run at half of animateTime.
Routine RudoRobotDisplayController::ScrollSteps(bool forward, int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await Until([this] { return !isAnimating; });
        Animate(forward, animateTime / FAST_SCROLL_ANIMATION_MAGNITUDE);
        co_await Until([this] { return !isAnimating; });
    }
    isAnimating = false;
}

// A tap on a dark screen only asks an idle robot to start interfacing; it takes a further tap with
// the screen on to choose the middle hairstyle.
void RudoRobotDisplayController::ExecuteClickAction() {
    if (isAnimating || rudoRobotController->IsInputLocked()) return;
    if (!screenEnabled) {
        if (rudoRobotController->CurrentRudoRobotState() == RudoRobotState::Idle) {
            rudoRobotController->SetRobotState(RudoRobotState::Interfacing);
        }
        return;
    }
    if (rudoRobotController->CurrentRudoRobotState() != RudoRobotState::Interfacing) return;
    RudoRobotHairstyleEntry* centre = CurrentHairstyle();
    if (!centre) return;
    if (!rudoRobotController->SittingAvatar()) return rudoRobotController->PlayRefusalAnimation();

    // Compared by name, since the middle entry is a spawned instance and emptyHairstyle is its
    // template.
    const bool bald = emptyHairstyle && centre->HairstyleName() == emptyHairstyle->HairstyleName();
    const bool barber = rudoRobotController->RobotType() == RudoRobotType::Barber;
    // Gives names such as changed_beard_to_bald_with_robot.
    ZentBeaconWrapper::SendCustomEvent(PlayTimeEventInfo(
        SubCategories::INTERACTIONS, fmt::format("{}{}_with_robot", barber ? "changed_beard_to_" : "changed_hair_to_",
                                                 bald ? "bald" : centre->HairstyleName())));
    HairstyleItems items;
    if (bald) {
        // Takes all associated items with no palette, because the painted list leaves out items
        // whose category has no coloured renderer.
        for (const Ref<ItemBaseSO>& item : centre->GetItems()) items.emplace_back(item, nullptr);
    } else {
        items = centre->GetItemsWithPalettes();
    }
    rudoRobotController->StartApplyingHairstyle(std::move(items));
}

bool RudoRobotDisplayController::IsFree(const std::string& name) const {
    return std::ranges::any_of(freeHairstyles,
                               [&](const Entry& entry) { return entry && entry->HairstyleName() == name; });
}

// Leaves out the free and empty hairstyles, which Initialize puts back by itself.
std::string RudoRobotDisplayController::GetComponentDataJSON() {
    SaveData data;
    for (const Entry& entry : unlockedHairstyles) {
        if (!entry || entry == emptyHairstyle || IsFree(entry->HairstyleName())) continue;
        data.UnlockedHairstyles.list.push_back(entry->HairstyleName());
    }
    return ToJson(data);
}

// Unknown, repeated or already free names are passed over silently, and state is not marked as
// modified by a load.
void RudoRobotDisplayController::LoadComponentDataFromJSON(const std::string& json) {
    const std::optional<SaveData> data = ReadSavedState<SaveData>(json);
    if (!data) return;
    for (const std::string& name : data->UnlockedHairstyles.list) {
        const auto locked = std::ranges::find_if(
            lockedHairstyles, [&](const Entry& entry) { return entry && entry->HairstyleName() == name; });
        if (locked == lockedHairstyles.end()) continue;
        unlockedHairstyles.push_back(*locked);
        lockedHairstyles.erase(locked);
    }
}

void RudoRobotDisplayButton::Describe(Type<RudoRobotDisplayButton>& type) {
    type.Field("didiZazodeRobotController", &RudoRobotDisplayButton::didiZazodeRobotController).Required();
    type.Field("isLeftButton", &RudoRobotDisplayButton::isLeftButton);
}

// Reports just the side pressed; the button makes no check of its own.
void RudoRobotDisplayButton::ExecuteClickAction() { didiZazodeRobotController->HandleButtonClick(isLeftButton); }

}  // namespace rozized
