#include "platform/engine.h"

namespace rozized {

/// Deactivates its object as soon as that is created.
class DisableOnAwake : public engine::Component {
    void OnCreate() override { GetEntity().SetActive(false); }
};
ENGINE_REGISTER(DisableOnAwake);

}  // namespace rozized
