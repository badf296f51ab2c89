// The board, the picnic table and the swing set.
#include "models.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace makemodels {

namespace {

const glm::vec3 kWood{0.66f, 0.45f, 0.24f};
const glm::vec3 kDarkWood{0.48f, 0.31f, 0.16f};

// A beam of the given cross-section (x, z) running from a to b.
Mesh Beam(glm::vec3 a, glm::vec3 b, glm::vec2 section) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    const glm::vec3 axis = d / length;
    Mesh beam = Box({section.x, length, section.y});
    // Turn +Y onto the beam's direction about the axis perpendicular to both.
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 pivot = glm::cross(up, axis);
    glm::mat4 turn(1.0f);
    if (glm::length(pivot) > 1e-6f) {
        const float angle = std::acos(glm::clamp(glm::dot(up, axis), -1.0f, 1.0f));
        turn = glm::mat4(glm::mat3(glm::rotate(glm::mat4(1.0f), angle, glm::normalize(pivot))));
    } else if (axis.y < 0.0f) {
        turn = RotateX(3.14159265f);
    }
    return Moved(beam, Translate(0.5f * (a + b)) * turn);
}

}  // namespace

std::vector<Part> Board() {
    // Pegs stand 3 scene units apart: 6.67 board units at scale 0.45.
    constexpr float kPegStep = 3.0f / 0.45f;
    Mesh body = BoxBetween({-14.0f, -0.1f, -14.0f}, {14.0f, 0.6f, 14.0f});
    Mesh top = BoxBetween({-13.2f, 0.6f, -13.2f}, {13.2f, 0.756f, 13.2f});
    Mesh sockets;
    for (int l = 0; l < 4; ++l)
        for (int w = 0; w < 4; ++w) {
            const glm::vec3 at{(w - 1.5f) * kPegStep, 0.0f, (l - 1.5f) * kPegStep};
            sockets.Append(Moved(Cylinder(1.1f, 0.756f, 0.79f, 16), Translate(at)));
        }
    return {{body, kDarkWood}, {top, {0.86f, 0.7f, 0.48f}}, {sockets, {0.3f, 0.18f, 0.1f}}};
}

std::vector<Part> PicnicTable() {
    // Table units are a quarter of a scene unit: the top at 1.8 (scene 0.45) carries the board,
    // the feet stand at -31 (scene -7.75).
    constexpr float kTop = 1.8f, kFoot = -31.0f, kSeat = -12.5f;
    Mesh planks;
    for (int i = 0; i < 5; ++i) {
        const float z0 = -36.0f + 14.4f * i;
        planks.Append(BoxBetween({-62.0f, kTop - 2.0f, z0 + 0.4f}, {62.0f, kTop, z0 + 14.0f}));
    }
    for (float side : {-1.0f, 1.0f})
        for (float z0 : {38.0f, 46.0f})
            planks.Append(BoxBetween({-58.0f, kSeat - 2.0f, side * z0 - 3.6f}, {58.0f, kSeat, side * z0 + 3.6f}));
    Mesh frame;
    for (float x : {-44.0f, 44.0f}) {
        frame.Append(BoxBetween({x - 1.5f, kTop - 5.0f, -34.0f}, {x + 1.5f, kTop - 2.0f, 34.0f}));
        frame.Append(BoxBetween({x - 1.5f, kSeat - 5.0f, -52.0f}, {x + 1.5f, kSeat - 2.0f, 52.0f}));
        for (float side : {-1.0f, 1.0f})
            frame.Append(Beam({x, kTop - 2.0f, side * 14.0f}, {x, kFoot, side * 40.0f}, {3.0f, 4.0f}));
    }
    frame.Append(BoxBetween({-44.0f, kSeat - 4.0f, -1.5f}, {44.0f, kSeat - 1.0f, 1.5f}));
    for (float x : {-44.0f, 44.0f})
        frame.Append(Beam({x, kSeat - 2.5f, 0.0f}, {x * 0.35f, kTop - 3.0f, 0.0f}, {2.5f, 2.5f}));
    return {{planks, kWood}, {frame, kDarkWood}};
}

std::vector<Part> SwingSet() {
    // Units of 0.6 scene units: feet at -12.9 (scene -7.75), the bar 10 scene units higher.
    constexpr float kFoot = -12.9f, kBar = 3.8f, kHalf = 13.0f;
    Mesh frame;
    frame.Append(Rod({-kHalf - 1.0f, kBar, 0.0f}, {kHalf + 1.0f, kBar, 0.0f}, 0.45f, 10));
    for (float x : {-kHalf, kHalf})
        for (float z : {-6.5f, 6.5f})
            frame.Append(Rod({x, kBar, 0.0f}, {x * 1.1f, kFoot, z}, 0.4f, 10));
    Mesh ropes, seats;
    for (float x : {-6.0f, 5.0f}) {
        for (float dx : {-1.8f, 1.8f})
            ropes.Append(Rod({x + dx, kBar, 0.0f}, {x + dx, -8.6f, 0.0f}, 0.12f, 6));
        seats.Append(BoxBetween({x - 2.4f, -9.0f, -1.1f}, {x + 2.4f, -8.6f, 1.1f}));
    }
    return {{frame, {0.2f, 0.38f, 0.8f}}, {ropes, {0.55f, 0.55f, 0.5f}}, {seats, {0.95f, 0.75f, 0.1f}}};
}

}  // namespace makemodels
