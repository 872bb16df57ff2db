#pragma once

namespace rozized {

/// What identifies this build.
struct GeneratorConstants {
    static constexpr const char* PRODUCTION_APP_ID = "1659";
    static constexpr const char* APP_ID = "999";
    static constexpr const char* SHARED_DATA_NAME = "group.com.zentoria.shared";
    static constexpr const char* GENERATOR_NAME = "production";
    static constexpr const char* BRANCH_NAME = "dev-v4.0";
    /// A release writes its commit here.
    static constexpr const char* COMMIT_ID = "0000000000000000000000000000000000000000";
};

using GeneratorConstantsProxy = GeneratorConstants;

}  // namespace rozized
