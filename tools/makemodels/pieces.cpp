// The peg, the ball and the score numerals. Each is one part whose text ends with its colour.
#include "models.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace makemodels {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Peg: 0.105 scene units thick, from just under the board top (0.78) to 4.85, above the fourth
// ball (top 4.56).
constexpr float kPegRadius = 7.0f;
constexpr float kPegBottom = -65.0f;
constexpr float kPegTop = 200.0f;

// Ball: 0.464 scene units in radius, so four stacked balls fill 0.93 each; the hole (0.13)
// clears the peg.
constexpr float kBallRadius = 23.2f;
constexpr float kHoleRadius = 6.5f;

std::vector<glm::vec2> Arc(glm::vec2 centre, float radius, float from, float to, int steps) {
    std::vector<glm::vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// Glyph strokes in units of a 10-high figure (u to the right, v up).
using Stroke = std::vector<glm::vec2>;

std::vector<Stroke> DigitStrokes(int digit) {
    switch (digit) {
    case 0: {
        Stroke ring;
        for (int i = 0; i <= 33; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 32.0f;
            ring.push_back({3.0f * std::cos(a), 5.0f * std::sin(a)});
        }
        return {ring};
    }
    case 1:
        return {{{-1.8f, 3.0f}, {0.6f, 5.0f}}, {{0.6f, 5.0f}, {0.6f, -5.0f}}, {{-2.2f, -5.0f}, {3.2f, -5.0f}}};
    case 2: {
        Stroke arc = Arc({0.0f, 2.3f}, 2.7f, 0.85f * kPi, -0.28f * kPi, 16);
        return {arc, {arc.back(), {-3.0f, -5.0f}}, {{-3.0f, -5.0f}, {3.2f, -5.0f}}};
    }
    case 3:
        return {Arc({0.0f, 2.5f}, 2.5f, 0.8f * kPi, -0.5f * kPi, 16),
                Arc({0.0f, -2.5f}, 2.5f, 0.5f * kPi, -0.8f * kPi, 16)};
    default:
        return {{{1.6f, -5.0f}, {1.6f, 5.0f}}, {{1.6f, 5.0f}, {-3.2f, -1.6f}}, {{-3.2f, -1.6f}, {3.4f, -1.6f}}};
    }
}

}  // namespace

std::vector<Part> Peg() {
    std::vector<glm::vec2> profile{{0, kPegBottom}, {kPegRadius, kPegBottom}};
    for (auto p : Arc({0.0f, kPegTop}, kPegRadius, 0.0f, 0.5f * kPi, 5)) profile.push_back(p);
    profile.back().x = 0.0f;
    Part part{Lathe(profile, 16), {1.0f, 1.0f, 1.0f}};
    part.shininess = 20.0f;
    return {part};
}

std::vector<Part> Ball() {
    const float start = std::asin(kHoleRadius / kBallRadius);
    // Up the outside from the bottom of the hole, then down through the hole.
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= 12; ++i) {
        const float a = start + (kPi - 2.0f * start) * static_cast<float>(i) / 12.0f;
        profile.push_back({kBallRadius * std::sin(a), -kBallRadius * std::cos(a)});
    }
    profile.push_back(profile.front());
    Part part{Lathe(profile, 16), {0.85f, 0.1f, 0.1f}};
    part.shininess = 30.0f;
    return {part};
}

std::vector<Part> Numeral(int digit) {
    // Glyph (u, v) → model (-u, 0, v): after the figure is posed like the camera and pitched
    // by -1.57, model +Z is up on screen, +Y faces the eye and +X runs to the left.
    // 10 glyph units = 5200 model units = 0.26 scene units, raised 0.03: placed 0.8 below the
    // middle of a view 1.86 high, the figure then stays clear of the bottom edge.
    constexpr float kUnit = 520.0f;
    constexpr float kRaise = 600.0f;
    constexpr float kThickness = 0.75f * kUnit;
    Mesh mesh;
    for (const Stroke& stroke : DigitStrokes(digit)) {
        std::vector<glm::vec3> path;
        for (auto p : stroke) path.push_back({-p.x * kUnit, 0.0f, p.y * kUnit + kRaise});
        mesh.Append(Tube(path, kThickness, 10));
        // Round ends so strokes join without seams.
        for (auto end : {path.front(), path.back()})
            mesh.Append(Moved(Sphere(kThickness, 10, 6), Translate(end)));
    }
    Part part{mesh, {1.0f, 0.8f, 0.15f}};
    part.shininess = 20.0f;
    return {part};
}

}  // namespace makemodels
