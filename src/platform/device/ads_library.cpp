/*
 * Holds one library, made as the base form on first use; replacing it destroys the old one and
 * invalidates references to it.
 */
#include "platform/device/ads_library.h"

namespace engine {
namespace {

std::unique_ptr<AdsLibrary>& Current() {
    static std::unique_ptr<AdsLibrary> library = std::make_unique<AdsLibrary>();
    return library;
}

}  // namespace

AdsLibrary& AdsLibrary::Get() { return *Current(); }

void AdsLibrary::Replace(std::unique_ptr<AdsLibrary> library) { Current() = std::move(library); }

}  // namespace engine
