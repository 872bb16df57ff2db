/*
 * Builds the A/B tab from the loaded configuration: ContentAB makes a row for each test, and that
 * row makes one for each variant. A click climbs the same chain as events, from the variant
 * through its test to AssignTest, which writes ABTesting's live values and the saved data
 * together. A row must get Init after it is instantiated, and just the first Init counts. The
 * labels for the current test and variant are refreshed by comparison in OnUpdate, so changes made
 * elsewhere show up too.
 */
#include "devtools/console/content_ab.h"

#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "services/config/ab_testing.h"
#include "services/storage/saved_data.h"

namespace rozized {

ENGINE_REGISTER(ABTestVariantGroup);
ENGINE_REGISTER(ABTestGroup);
ENGINE_REGISTER(ContentAB);

void ABTestVariantGroup::Describe(engine::Type<ABTestVariantGroup>& type) {
    type.Field("assign_button", &ABTestVariantGroup::assign_button).Required();
    type.Field("label_text", &ABTestVariantGroup::label_text).Required();
}

void ABTestVariantGroup::OnCreate() {
    // Sends the row's own copy of the variant, which Init fills.
    assign_button->OnClick.Add(this, [this] { ABTestVariantAssignedEvent.Raise(ab_test_variant); });
}

ABTestVariantGroup& ABTestVariantGroup::Init(const AppConfigABTestVariant& variant) {
    // exchange returns the old flag, so the first call goes on and later ones leave the row as it
    // is. A second pass would find no placeholder left to replace.
    if (std::exchange(initialized, true)) return *this;
    ab_test_variant = variant;
    label_text->SetText(
        engine::ReplaceAll(label_text->Text(), "{TEST_VARIANT_ID}", std::to_string(variant.variant_id)));
    return *this;
}

void ABTestGroup::Describe(engine::Type<ABTestGroup>& type) {
    type.Field("ab_test_variant_group_prefab", &ABTestGroup::ab_test_variant_group_prefab).Required();
    type.Field("expanded_group_object", &ABTestGroup::expanded_group_object).Required();
    type.Field("expand_button", &ABTestGroup::expand_button).Required();
    type.Field("assign_test_button", &ABTestGroup::assign_test_button).Required();
    type.Field("expand_button_text", &ABTestGroup::expand_button_text).Required();
    type.Field("text_label", &ABTestGroup::text_label).Required();
}

// Must run before Init adds the variant rows, because it destroys all the children it finds under
// expanded_group_object.
void ABTestGroup::OnCreate() {
    // The template shows a placeholder variant or two; the real ones come with the test.
    for (engine::Entity* child : expanded_group_object->Children()) engine::Destroy(*child);
    // Matches entry_expanded, which starts false, so the first toggle opens the group.
    expanded_group_object->SetActive(false);
    expand_button->OnClick.Add(this, &ABTestGroup::ToggleExpanded);
    // A null variant stands for the test as a whole; Init shows this button just for tests without
    // variants.
    assign_test_button->OnClick.Add(this, [this] { ABTestAssignedEvent.Raise(ab_test, nullptr); });
}

ABTestGroup* ABTestGroup::Init(const AppConfigABTest& test) {
    if (std::exchange(initialized, true)) return this;
    // Kept as a copy because clicks come long after Init, and the event hands out a reference to
    // it.
    ab_test = test;
    std::string label = text_label->Text();
    label = engine::ReplaceAll(label, "{TEST_ID}", std::to_string(test.test_id));
    label = engine::ReplaceAll(label, "{TEST_COUNTRIES}", test.enabled_countries);
    // The share is held as a fraction: 0.25 becomes "25.00 %".
    label = engine::ReplaceAll(label, "{TEST_PERCENTAGE}", fmt::format("{:.2f} %", test.percentage * 100));
    label = engine::ReplaceAll(label, "{TEST_VARIANT_COUNT}", std::to_string(test.variants.size()));
    text_label->SetText(label);
    for (const AppConfigABTestVariant& variant : test.variants) {
        ABTestVariantGroup& row =
            ab_test_variant_group_prefab.Instantiate({.parent = expanded_group_object}).Init(variant);
        // The pointer leads to the variant row's own copy, so a handler that needs the values
        // later must copy them.
        row.ABTestVariantAssignedEvent.Add(
            this, [this](const AppConfigABTestVariant& chosen) { ABTestAssignedEvent.Raise(ab_test, &chosen); });
        ab_test_variant_groups.emplace_back(&row);
    }
    // One of the two buttons is shown: expand when there are variants to choose from, direct
    // assignment when there are none.
    const bool noVariants = test.variants.empty();
    expand_button->GetEntity().SetActive(!noVariants);
    assign_test_button->GetEntity().SetActive(noVariants);
    return this;
}

void ABTestGroup::ToggleExpanded() {
    entry_expanded = !entry_expanded;
    expanded_group_object->SetActive(entry_expanded);
    if (auto* image = expand_button->GetComponent<engine::UiImage>()) {
        image->SetColor(entry_expanded ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White());
    }
    expand_button_text->SetText(entry_expanded ? "-" : "+");
    // Opening or closing changes what the row holds, so the parent's layout is applied again at
    // once. A row without a parent or layout skips this.
    if (auto* layout = GetEntity().Parent() ? GetEntity().Parent()->GetComponent<engine::UiLayout>() : nullptr) {
        layout->Apply();
    }
}

void ContentAB::Describe(engine::Type<ContentAB>& type) {
    type.Field("current_test_id_label_text", &ContentAB::current_test_id_label_text).Required();
    type.Field("current_variant_id_label_text", &ContentAB::current_variant_id_label_text).Required();
    type.Field("content", &ContentAB::content).Required();
    type.Field("ab_test_group_prefab", &ContentAB::ab_test_group_prefab).Required();
    type.Field("custom_test_input_field", &ContentAB::custom_test_input_field).Required();
    type.Field("custom_variant_input_field", &ContentAB::custom_variant_input_field).Required();
    type.Field("custom_test_assign_button", &ContentAB::custom_test_assign_button).Required();
}

// Static, so it works without an open tab. The three values belong together, and each is written
// to the live state and to the saved data; a new one needs both.
void ContentAB::AssignTest(int test_id, int variant_id, const std::string& variant_parameters) {
    ABTesting::test_id = test_id;
    ABTesting::variant_id = variant_id;
    ABTesting::variant_parameters = variant_parameters;
    SavedData::SetInt("ab_test_id", test_id);
    SavedData::SetInt("ab_test_variant_id", variant_id);
    SavedData::SetString("ab_test_variant_parameters", variant_parameters);
}

void ContentAB::OnCreate() {
    custom_test_assign_button->OnClick.Add(this, &ContentAB::OnClickAssignCustomTestButton);
    // The configuration may have loaded before this tab existed, in which case the event has
    // already passed. Later loads arrive through the subscription below.
    if (AppConfig::GetState() == AppConfig::State::Loaded) InitEntries();
    AppConfig::OnStateChanged.Add(this, &ContentAB::OnConfigState);
}

// OnStateChanged is static and outlives the tab, so the subscription has to end here or the event
// would call a destroyed object.
void ContentAB::OnDestroy() { AppConfig::OnStateChanged.RemoveAll(this); }

void ContentAB::OnConfigState(AppConfig::State state) {
    if (state == AppConfig::State::Loaded) InitEntries();
}

void ContentAB::InitEntries() {
    // Runs on each Loaded state, so the rows of the last pass go first; otherwise a reload would
    // list each test twice.
    ab_test_groups.clear();
    for (engine::Entity* child : content->Children()) engine::Destroy(*child);
    for (const AppConfigABTest& test : AppConfig::settings.ab_tests.tests) {
        ABTestGroup* row = ab_test_group_prefab.Instantiate({.parent = content}).Init(test);
        if (!row) continue;
        row->ABTestAssignedEvent.Add(this, &ContentAB::OnABTestAssigned);
        ab_test_groups.emplace_back(row);
    }
}

void ContentAB::OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant) {
    // An assignment without a variant is stored as variant 0 with empty parameters.
    AssignTest(test.test_id, variant ? variant->variant_id : 0, variant ? variant->parameters : "");
}

void ContentAB::OnClickAssignCustomTestButton() {
    const std::optional<int> test = engine::ParseInt(custom_test_input_field->Text());
    const std::optional<int> variant = engine::ParseInt(custom_variant_input_field->Text());
    // Both fields must parse. If either does not, nothing is assigned and the typed text stays for
    // correction.
    if (!test || !variant) return;
    custom_test_input_field->SetText("");
    custom_variant_input_field->SetText("");
    // The typed pair is not looked up in the configuration, so even ids that match a listed
    // variant are stored with empty parameters.
    AssignTest(*test, *variant, "");
}

void ContentAB::OnUpdate() {
    // Checks just that both fields hold more than blanks; text that is not a number is turned away
    // by the click handler.
    const bool filled = !engine::Trim(custom_test_input_field->Text()).empty() &&
                        !engine::Trim(custom_variant_input_field->Text()).empty();
    custom_test_assign_button->SetInteractable(filled);
    // current_test starts as an empty optional, which differs from any number, so the first update
    // writes the label even for test 0. After that the text changes just when the id does.
    if (current_test != ABTesting::test_id) {
        current_test = ABTesting::test_id;
        current_test_id_label_text->SetText(fmt::format("Current test: {}", *current_test));
    }
    if (current_variant != ABTesting::variant_id) {
        current_variant = ABTesting::variant_id;
        current_variant_id_label_text->SetText(fmt::format("Current variant: {}", *current_variant));
    }
}

}  // namespace rozized
