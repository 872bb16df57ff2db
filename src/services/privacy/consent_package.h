#pragma once

#include "platform/engine.h"

namespace rozized {

class IConsentPackageImplementation {
public:
    virtual ~IConsentPackageImplementation() = default;
    virtual bool CanShowSettingsPopup() const = 0;
    virtual void ShowConsentPopup() = 0;
    virtual void ShowSettingsPopup() = 0;

    engine::Event<bool> OnCanShowSettingsValueChanged;
};

/// Where a consent dialog can be plugged in. The game ships without one, and then all of this does nothing.
class ConsentPackage {
public:
    static void SetConsentPackageImplementation(std::unique_ptr<IConsentPackageImplementation> dialog) {
        impl = std::move(dialog);
    }

    static bool CanShowSettingsPopup() { return impl && impl->CanShowSettingsPopup(); }
    static engine::Event<bool>& OnCanShowSettingsValueChanged() {
        return impl ? impl->OnCanShowSettingsValueChanged : neverRaised;
    }
    static void ShowConsentPopup() {
        if (impl) impl->ShowConsentPopup();
    }
    static void ShowSettingsPopup() {
        if (impl) impl->ShowSettingsPopup();
    }

private:
    static inline std::unique_ptr<IConsentPackageImplementation> impl;
    static inline engine::Event<bool> neverRaised;
};

}  // namespace rozized
