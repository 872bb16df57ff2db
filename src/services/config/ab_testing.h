#pragma once

#include "platform/engine.h"

namespace rozized {

/// Puts a new player into one variant of one of the configuration's tests, for good. Only the first run assigns.
class ABTesting {
public:
    enum class State { Disabled, Initializing, Enabled };

    static void Init();
    /// For the app configuration to call when it has been applied.
    static void AssignTest();
    static void DisableTest() { SetState(State::Disabled); }
    static State GetState() { return state; }
    /// Once the engine has shut down: the next start reads its player's test from its own saved values.
    static void Forget();

    static inline int test_id = 0;
    static inline int variant_id = 0;
    static inline std::string variant_parameters;
    static inline engine::Event<State> OnStateChanged;

private:
    static void SetState(State newState);

    static inline State state = State::Disabled;
};

}  // namespace rozized
