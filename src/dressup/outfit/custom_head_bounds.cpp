/*
 * Swaps the head collider between its own outline and customPoints as headgear comes and goes. The
 * handler's add and remove events and a restored save all end in UseOutline, which keeps
 * isCustomBounds in step with the collider.
 */
#include "dressup/outfit/custom_head_bounds.h"

#include "dressup/catalogue/categories.h"
#include "dressup/outfit/attachments_handler.h"
#include "foundation/helpers/collection_extensions.h"
#include "platform/physics/collider.h"

namespace rozized {
namespace {

constexpr std::array kHeadgear{Category::Hat, Category::Head_Accessories, Category::Face_Mask};

}  // namespace

void CustomBoundsData::Describe(engine::Type<CustomBoundsData>& type) {
    type.Field("isCustomBounds", &CustomBoundsData::isCustomBounds);
}

ENGINE_REGISTER(CustomHeadBounds);

void CustomHeadBounds::Describe(engine::Type<CustomHeadBounds>& type) {
    type.Field("polygonCollider", &CustomHeadBounds::polygonCollider).Wire(engine::Wiring::Self).Required();
    type.Field("attachmentsHandler", &CustomHeadBounds::attachmentsHandler).Wire(engine::Wiring::Nearby).Required();
    type.Field("customPoints", &CustomHeadBounds::customPoints).Required();
}

void CustomHeadBounds::OnCreate() {
    attachmentsHandler->OnItemAdded.Add(this, &CustomHeadBounds::OnItemAdded);
    attachmentsHandler->OnItemRemoved.Add(this, &CustomHeadBounds::OnItemRemoved);
}

void CustomHeadBounds::OnItemAdded(Category category) {
    if (CollectionExtensions::Contains(kHeadgear, category)) UseOutline(true);
}

void CustomHeadBounds::OnItemRemoved(Category category) {
    // The item is still listed as worn when this is raised.
    UseOutline(std::ranges::any_of(kHeadgear, [&](Category worn) {
        // What the removed category displaces is left out, its own item included if it displaces
        // itself. Taking off a hat while a face mask stays on therefore keeps the custom outline,
        // unless hats displace masks.
        return !attachmentsHandler->Settings().Displaces(category, worn) && attachmentsHandler->IsItemSelected(worn);
    }));
}

void CustomHeadBounds::UseOutline(bool custom) {
    // Without this, a second headgear item would store the custom outline as the collider's own.
    if (custom == isCustomBounds) return;
    if (custom) defaultPoints = polygonCollider->Points();
    isCustomBounds = custom;
    polygonCollider->SetPoints(custom ? customPoints : defaultPoints);
}

}  // namespace rozized
