#pragma once

#include <string>
#include <vector>

namespace rozized {

struct IntegrationTestResult {
    enum class Result { Succeeded = 0, Warning = 1, Failed = 2 };

    std::string text;
    Result result = Result::Succeeded;
};

/// One entry of the build's integration-test data: a test class to run, or a build option and whether it is on.
struct IntegrationTestData {
    std::string argument;
    std::string test_class;
    bool enabled = false;
};

struct IntegrationTestDataRoot {
    std::vector<IntegrationTestData> data;
};

/// A check, while the game runs, that a package was built in, configured and started. The report's first line is
/// its header: the test's name and its overall outcome. Subclasses override the four checks.
class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;
    virtual ~IntegrationTest() = default;

    virtual std::vector<IntegrationTestResult> TestIntegration();
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

    /// One line per needed symbol: failed when the build does not define it.
    std::vector<IntegrationTestResult> GetScriptingSymbolsResults() const;

    std::string name;
    bool should_be_enabled = false;
    /// Set on the stand-in for a class that the data names and the game lacks.
    bool class_not_found = false;
    bool test_passed = false;
    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> needed_scripting_symbols;
    std::vector<std::string> network_ids;
    IntegrationTestDataRoot integration_data;
};

}  // namespace rozized
