/*
 * Evaluates a condition set up in content by reading one member of a component by name and testing
 * its text, numeric value or presence.
 */
#include "foundation/helpers/generic_condition.h"

namespace rozized {
namespace {

bool Reads(const engine::Node& value, std::string_view text) {
    // Content may spell a truth value either way.
    if (value.GetKind() == engine::Node::Kind::Bool) return value.Text() == engine::ToLower(text);
    // Anything but a truth value is compared as exact text, case included, so "5" does not equal
    // "5.0".
    return value.IsScalar() && value.Text() == text;
}

}  // namespace

void GenericCondition::Describe(engine::Type<GenericCondition>& type) {
    type.Field("targetComponent", &GenericCondition::targetComponent);
    type.Field("selectedMember", &GenericCondition::selectedMember);
    type.Field("comparisonType", &GenericCondition::comparisonType);
    type.Field("comparisonValue", &GenericCondition::comparisonValue);
}

bool GenericCondition::IsConditionMet() const {
    engine::Node value;
    // Without a target, or when the read gives nothing, a default Node is what gets tested.
    if (targetComponent) value = engine::ReadMember(*targetComponent, selectedMember).value_or(engine::Node());
    const std::optional<double> number = engine::ParseDouble(value.Text());
    const std::optional<double> limit = engine::ParseDouble(comparisonValue);
    switch (comparisonType) {
        case ComparisonType::Equals: return Reads(value, comparisonValue);
        case ComparisonType::NotEquals: return !Reads(value, comparisonValue);
        // Both sides must parse as numbers; if either does not, GreaterThan and LessThan are both
        // false.
        case ComparisonType::GreaterThan: return number && limit && *number > *limit;
        case ComparisonType::LessThan: return number && limit && *number < *limit;
        case ComparisonType::Contains: return value.IsString() && engine::Contains(value.Text(), comparisonValue);
        case ComparisonType::NotNull: return !value.IsNull();
        case ComparisonType::IsNull: return value.IsNull();
    }
    // Reached only with a comparisonType outside the enumeration.
    return false;
}

}  // namespace rozized
