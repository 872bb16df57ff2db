#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rozized {

/// One package or outside library, as the console's versions tab lists it.
struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<std::chrono::year_month_day> date = {};

    /// "Name: 1.2.3 February 05, 2025"; without a date the line ends with the blank after the version.
    std::string ToString() const;
    /// "ZentoriaBasePackage" reads "Zentoria Base Package".
    std::string GetFormattedName() const;
    std::string GetFormattedDate() const;
};

/// Each package has one of these, which hands its records to the console.
class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    virtual void OnPackageVersionAdd() = 0;
};

/// The version classes of every package. A constant `PackageVersions::Entry<T>` at namespace scope adds one.
class PackageVersions {
public:
    template <class T>
    struct Entry {
        Entry() {
            Register([]() -> std::unique_ptr<IOnPackageVersionAdd> { return std::make_unique<T>(); });
        }
    };

    /// Hands every package's records to the console, in the order of registration.
    static void Init();

private:
    static void Register(std::unique_ptr<IOnPackageVersionAdd> (*make)());
};

/// The base package itself.
class ZentoriaBasePackageVersions : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override;
};

class AssetDeliveryPackageVersions : public IOnPackageVersionAdd {
public:
    static constexpr const char* ASSET_DELIVERY_VERSION = "2.2.1";
    void OnPackageVersionAdd() override;
};

}  // namespace rozized
