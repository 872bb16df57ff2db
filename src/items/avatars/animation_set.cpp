/*
 * Registers AnimationSet with the engine; the header describes its field.
 */
#include "items/avatars/animation_set.h"

namespace rozized {

ENGINE_REGISTER(AnimationSet);

}  // namespace rozized
