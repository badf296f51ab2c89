#pragma once
#include <glm/vec3.hpp>

namespace platform::view3d {

// The view's background and lights as intensities (0 to 1 a channel).
struct Lighting {
    glm::vec3 sky{200 / 255.0f, 200 / 255.0f, 1.0f};
    glm::vec3 ambient{0.375f};
    glm::vec3 flood{0.63f};
    glm::vec3 towardLight{0.0f, 0.0f, 1.0f}; // in view space, unit length
};

}  // namespace platform::view3d
