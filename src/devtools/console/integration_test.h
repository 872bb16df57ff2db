#pragma once

#include <string>
#include <vector>

namespace rozized {

struct IntegrationTestResult {
    enum class Result { Succeeded, Warning, Failed };

    std::string text;
    Result result = Result::Succeeded;
};

// TODO(devtools): build the standard test, which runs the four checks.
class IntegrationTest {
public:
    using Result = IntegrationTestResult::Result;
    virtual ~IntegrationTest() = default;

    /// The headline comes first.
    virtual std::vector<IntegrationTestResult> TestIntegration() { return {{name}}; }
    virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
    virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
    virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

    std::string name;
    std::vector<std::string> needed_scripting_symbols;
    std::vector<std::string> scripting_define_symbols;
    std::vector<std::string> network_ids;
};

}  // namespace rozized
