/*
 * Supplies the intro's version record and a test that inspects the build's scene list.
 */
#pragma once

#include "devtools/console/debug_console.h"
#include "devtools/console/integration_test.h"

// How the intro presents itself in the developer console.
namespace rozized {

class ZentoriaIntroSkeletalV41PackageVersions : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override {
        DebugConsole::AddSDKVersion({{"Zentoria Intro Skeletal V4.1", "1.0.2", std::chrono::year(2024) / 4 / 22}});
    }
};

class ZentoriaIntroTest : public IntegrationTest {
public:
    ZentoriaIntroTest() { name = "Zentoria Intro Skeletal v4.1"; }
    Result CheckIfPackagesWereAdded() override {
        // Position matters, not just presence: the intro scene at index 1 still fails, because
        // only index 0 is compared.
        return engine::Scenes::BuildList().at(0) == "Zentoria_Intro" ? Result::Succeeded : Result::Failed;
    }
};

}  // namespace rozized
