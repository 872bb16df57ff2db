#pragma once

#include "platform/engine.h"

namespace rozized {

enum class ComparisonType { Equals, NotEquals, GreaterThan, LessThan, Contains, NotNull, IsNull };

/// Compares a described field or method of a component, chosen by name in content, with a text.
/// A truth value reads "True" or "False", and an enumeration as its number.
struct GenericCondition {
    static void Describe(engine::Type<GenericCondition>& type);

    bool IsConditionMet() const;

    engine::Ref<engine::Component> targetComponent;
    std::string selectedMember;
    ComparisonType comparisonType = ComparisonType::Equals;
    std::string comparisonValue;
};

}  // namespace rozized
