/*
 * Plain arithmetic on angles and distances, without state.
 */
#include "foundation/motion/path_math.h"

namespace rozized {

using engine::Vec3;

Vec3 PathMath::NormalizedEulerAngles(Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis) {
        if (angles[axis] > 180) angles[axis] -= 360;
    }
    return angles;
}

float PathMath::GetRemainingPathDuration(Vec3 current, Vec3 start, Vec3 end, float fullDuration) {
    const float path = glm::distance(start, end);
    // A path without length would divide by zero. From 0 to 10 in 2 s, an object at 7 has 0.6 s
    // left.
    return path == 0 ? fullDuration : fullDuration * engine::Clamp01(glm::distance(current, end) / path);
}

}  // namespace rozized
