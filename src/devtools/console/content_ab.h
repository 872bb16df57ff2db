#pragma once

#include "platform/engine.h"
#include "services/config/app_config.h"
#include "services/config/app_config_data.h"

namespace engine {
class UiButton;
class UiImage;
class UiInputField;
class UiLabel;
}  // namespace engine

namespace rozized {

/// One variant of a test in the A/B tab.
class ABTestVariantGroup : public engine::Component {
public:
    static void Describe(engine::Type<ABTestVariantGroup>& type);

    ABTestVariantGroup& Init(const AppConfigABTestVariant& variant);

    engine::Event<const AppConfigABTestVariant&> ABTestVariantAssignedEvent;

private:
    void OnCreate() override;

    engine::Ref<engine::UiButton> assign_button;
    engine::Ref<engine::UiLabel> label_text;
    AppConfigABTestVariant ab_test_variant;
    bool initialized = false;
};

/// One test of the configuration: its countries, share and variants, each of which can be assigned by hand.
class ABTestGroup : public engine::Component {
public:
    static void Describe(engine::Type<ABTestGroup>& type);

    /// Null for a test that the row cannot show.
    ABTestGroup* Init(const AppConfigABTest& test);
    void ToggleExpanded();

    /// The test, and the chosen variant or none.
    engine::Event<const AppConfigABTest&, const AppConfigABTestVariant*> ABTestAssignedEvent;

private:
    void OnCreate() override;

    engine::Template<ABTestVariantGroup> ab_test_variant_group_prefab;
    engine::Ref<engine::Entity> expanded_group_object;
    engine::Ref<engine::UiButton> expand_button;
    engine::Ref<engine::UiButton> assign_test_button;
    engine::Ref<engine::UiLabel> expand_button_text;
    engine::Ref<engine::UiLabel> text_label;
    std::vector<engine::Ref<ABTestVariantGroup>> ab_test_variant_groups;
    AppConfigABTest ab_test;
    bool entry_expanded = false;
    bool initialized = false;
};

/// The console's A/B tab: the configuration's tests, and the test and variant that this player is in.
class ContentAB : public engine::Component {
public:
    static void Describe(engine::Type<ContentAB>& type);

    /// Also keeps them in the saved data.
    static void AssignTest(int test_id, int variant_id, const std::string& variant_parameters);
    void InitEntries();
    void OnClickAssignCustomTestButton();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnConfigState(AppConfig::State state);
    void OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant);

    engine::Ref<engine::UiLabel> current_test_id_label_text;
    engine::Ref<engine::UiLabel> current_variant_id_label_text;
    engine::Ref<engine::Entity> content;
    engine::Template<ABTestGroup> ab_test_group_prefab;
    engine::Ref<engine::UiInputField> custom_test_input_field;
    engine::Ref<engine::UiInputField> custom_variant_input_field;
    engine::Ref<engine::UiButton> custom_test_assign_button;
    std::vector<engine::Ref<ABTestGroup>> ab_test_groups;
    std::optional<int> current_test;
    std::optional<int> current_variant;
};

}  // namespace rozized
