#pragma once

#include "devtools/console/debug_console.h"

// What the developer console's versions tab lists for each analytics package.
namespace rozized {

class ZentBeaconPackageVersions : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class FirebaseAnalyticsPackageVersions : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class FirebaseCorePackageVersions : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class SingularPackageVersions : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

}  // namespace rozized
