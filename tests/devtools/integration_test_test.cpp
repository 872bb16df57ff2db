/*
 * Checks how an integration test turns the results of its four checks into a report whose first
 * line is the header with the overall result. A test double returns fixed results, so combinations
 * can be listed as a table, and the texts are compared for one mixed case. The last test uses the
 * base class itself.
 */
#include "devtools/console/integration_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;

/// Gives the checks' results it is told, and names two identifiers in its configuration check.
class FixedTest : public IntegrationTest {
public:
    FixedTest(Result packages, Result symbols, Result configs, Result initialised)
        : results{packages, symbols, configs, initialised} {
        name = "Fixed";
    }
    Result CheckIfPackagesWereAdded() override { return results[0]; }
    Result CheckIfScriptingSymbolsWereAdded() override { return results[1]; }
    Result CheckIfConfigsWereLoaded() override {
        // Filled in during the check; the report appends them under "Info:" on the configuration
        // line.
        network_ids = {"key-1", "key-2"};
        return results[2];
    }
    Result CheckIfPackagesInitialised() override { return results[3]; }

private:
    Result results[4];
};

std::vector<std::string> Texts(const std::vector<IntegrationTestResult>& report) {
    std::vector<std::string> texts;
    for (const auto& line : report) texts.push_back(line.text);
    return texts;
}

TEST(IntegrationTestTest, TheHeaderFailsOnAnyFailedCheckAndWarnsOnlyForConfigsOrStartUp) {
    const Result S = Result::Succeeded, W = Result::Warning, F = Result::Failed;
    struct Case {
        Result packages, symbols, configs, initialised, header;
    };
    // Reading a row: {W, W, S, S, S} still succeeds, since a warning for packages or symbols does
    // not reach the header, while {S, S, W, F, F} fails because a failure outranks a warning.
    for (const Case& c : std::vector<Case>{{S, S, S, S, S},
                                           {W, W, S, S, S},
                                           {S, S, W, S, W},
                                           {S, S, S, W, W},
                                           {F, S, W, S, F},
                                           {S, S, W, F, F},
                                           {S, F, S, W, F}}) {
        FixedTest test(c.packages, c.symbols, c.configs, c.initialised);
        EXPECT_EQ(test.TestIntegration()[0].result, c.header);
    }

    FixedTest warned(Result::Warning, Result::Failed, Result::Warning, Result::Warning);
    // The packages' warning gets no line of its own, and a warned configuration still reads as
    // loaded.
    EXPECT_THAT(Texts(warned.TestIntegration()),
                testing::ElementsAre("Fixed", "Scripting symbols were not added",
                                     "Configs were loaded\nInfo:\nkey-1\nkey-2", "Ad services disabled"));
}

TEST(IntegrationTestTest, AMissingClassAndMissingSymbolsFail) {
    IntegrationTest missing;
    missing.name = "Some.Class";
    missing.class_not_found = true;
    const auto report = missing.TestIntegration();
    // The header and the reason are the whole report.
    ASSERT_EQ(report.size(), 2U);
    EXPECT_EQ(report[0].result, Result::Failed);
    EXPECT_EQ(report[1].text, "Could not find test class");

    missing.needed_scripting_symbols = {"A", "B"};
    missing.scripting_define_symbols = {"B"};
    const auto symbols = missing.GetScriptingSymbolsResults();
    // One line for each needed symbol: A is not defined and fails, B is defined and succeeds.
    ASSERT_EQ(symbols.size(), 2U);
    EXPECT_EQ(symbols[0].result, Result::Failed);
    EXPECT_EQ(symbols[1].result, Result::Succeeded);
}

}  // namespace
}  // namespace rozized
