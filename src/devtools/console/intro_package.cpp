/*
 * Constructing this constant puts the intro's version class on PackageVersions' list.
 */
#include "devtools/console/intro_package.h"

namespace rozized {
namespace {

const PackageVersions::Entry<ZentoriaIntroSkeletalV41PackageVersions> introVersions;

}  // namespace
}  // namespace rozized
