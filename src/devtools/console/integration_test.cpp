/*
 * Runs a package's four checks in a fixed order and turns their outcomes into a report whose
 * header is graded last. Subclasses decide the outcomes, while the wording and the grading stay
 * here. A run starts by emptying network_ids, so ids left by an earlier run do not show up again.
 */
#include "devtools/console/integration_test.h"

#include <algorithm>

namespace rozized {

std::vector<IntegrationTestResult> IntegrationTest::TestIntegration() {
    network_ids.clear();
    std::vector<IntegrationTestResult> report{{name}};
    // The placeholder has no checks worth running, and the inherited ones would all report
    // success, so the report ends here with a failed header.
    if (class_not_found) {
        report.push_back({"Could not find test class", Result::Failed});
        report[0].result = Result::Failed;
        return report;
    }

    const Result packages = CheckIfPackagesWereAdded();
    if (packages == Result::Failed) report.push_back({"Packages were not added", Result::Failed});
    if (packages == Result::Succeeded) report.push_back({"Packages were added", Result::Succeeded});

    const Result symbols = CheckIfScriptingSymbolsWereAdded();
    if (symbols == Result::Failed) report.push_back({"Scripting symbols were not added", Result::Failed});
    if (symbols == Result::Succeeded) report.push_back({"Scripting symbols were added", Result::Succeeded});

    const Result configs = CheckIfConfigsWereLoaded();
    std::string configsLine = configs == Result::Failed ? "Configs were not loaded" : "Configs were loaded";
    // Ids gathered by the checks so far go under the same line, one per row: "a" and "b" give
    // "Configs were loaded", "Info:", "a", "b". A warning keeps the "loaded" wording and shows
    // only in the line's result.
    if (!network_ids.empty()) {
        configsLine += "\nInfo:";
        for (const std::string& id : network_ids) configsLine += "\n" + id;
    }
    report.push_back({configsLine, configs});

    const Result initialised = CheckIfPackagesInitialised();
    if (initialised == Result::Failed) report.push_back({"Packages were not initialised", Result::Failed});
    if (initialised == Result::Warning) report.push_back({"Ad services disabled", Result::Warning});
    if (initialised == Result::Succeeded) report.push_back({"Packages were initialised", Result::Succeeded});

    // A failed check decides the header, whatever else warned.
    const Result checks[] = {packages, symbols, configs, initialised};
    if (std::ranges::find(checks, Result::Failed) != std::end(checks)) {
        report[0].result = Result::Failed;
    } else if (configs == Result::Warning || initialised == Result::Warning) {
        report[0].result = Result::Warning;
    }
    return report;
}

std::vector<IntegrationTestResult> IntegrationTest::GetScriptingSymbolsResults() const {
    std::vector<IntegrationTestResult> lines;
    // Names are compared whole and case-sensitively, and the lines keep the order of the needed
    // symbols. With none needed the list is empty.
    for (const std::string& symbol : needed_scripting_symbols) {
        const bool defined = std::ranges::find(scripting_define_symbols, symbol) != scripting_define_symbols.end();
        lines.push_back({symbol, defined ? Result::Succeeded : Result::Failed});
    }
    return lines;
}

}  // namespace rozized
