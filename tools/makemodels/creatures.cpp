// The bird, the dragonfly and the pointing hand.
#include "models.h"

#include <cmath>
#include <numbers>

namespace makemodels {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<glm::vec2> EllipseOutline(glm::vec2 centre, glm::vec2 radii, float tilt, int points) {
    std::vector<glm::vec2> outline;
    const float c = std::cos(tilt), s = std::sin(tilt);
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        const glm::vec2 p{radii.x * std::cos(a), radii.y * std::sin(a)};
        outline.push_back(centre + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y));
    }
    return outline;
}

// The same mesh and its mirror image across x = 0.
Mesh Mirrored(const Mesh& half) {
    Mesh both = half;
    both.Append(Moved(half, ScaleBy({-1.0f, 1.0f, 1.0f})));
    return both;
}

}  // namespace

std::vector<Part> Bird() {
    // Head towards +Z, wings along X; about 1.3 units from tip to tip.
    Mesh body = Ellipsoid({0.12f, 0.11f, 0.3f}, 10, 8);
    body.Append(Moved(Sphere(0.1f, 10, 6), Translate({0.0f, 0.06f, 0.3f})));
    const std::vector<glm::vec2> wing{{0.06f, -0.13f}, {0.62f, -0.16f}, {0.66f, -0.06f}, {0.06f, 0.13f}};
    body.Append(Mirrored(Moved(Slab(wing, -0.015f, 0.015f), RotateZ(0.22f))));
    const std::vector<glm::vec2> tail{{0.0f, -0.22f}, {0.12f, -0.5f}, {-0.12f, -0.5f}};
    body.Append(Slab({tail[0], tail[2], tail[1]}, -0.012f, 0.012f));
    Mesh beak = Moved(Lathe(ConeProfile(0.035f, 0.0f, 0.0f, 0.12f), 8), Translate({0.0f, 0.05f, 0.38f}) * RotateX(kPi / 2.0f));
    Mesh eyes = Mirrored(Moved(Sphere(0.022f, 6, 4), Translate({0.07f, 0.1f, 0.36f})));
    return {{body, {0.22f, 0.24f, 0.34f}}, {beak, {0.95f, 0.6f, 0.1f}}, {eyes, {0.02f, 0.02f, 0.02f}}};
}

std::vector<Part> Dragonfly() {
    // Drawn flat in the XY plane, head towards -Y, back towards +Z: pitched by -1.6 in the
    // scene it flies level with its head forward.
    Mesh body = Moved(Ellipsoid({1.1f, 1.8f, 1.1f}, 10, 8), Translate({0.0f, -4.5f, 0.0f}));
    body.Append(Tube({{0.0f, -2.8f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 9.5f, 0.0f}}, {0.6f, 0.45f, 0.3f}, 8));
    Mesh head = Moved(Sphere(1.0f, 10, 6), Translate({0.0f, -6.8f, 0.0f}));
    head.Append(Mirrored(Moved(Sphere(0.85f, 10, 6), Translate({0.75f, -7.2f, 0.35f}))));
    // Wings: outlines in (x, z) turned up into the XY plane (z becomes -y).
    Mesh wings;
    const glm::mat4 flat = RotateX(kPi / 2.0f);
    wings.Append(Mirrored(Moved(Slab(EllipseOutline({5.6f, 4.9f}, {5.0f, 1.0f}, 0.08f, 16), -0.06f, 0.06f), flat)));
    wings.Append(Mirrored(Moved(Slab(EllipseOutline({5.2f, 3.3f}, {4.6f, 1.1f}, -0.1f, 16), -0.06f, 0.06f), flat)));
    Part glass{wings, {0.85f, 0.93f, 1.0f}};
    glass.opacity = 0.55f;
    return {{body, {0.08f, 0.55f, 0.62f}}, {head, {0.1f, 0.22f, 0.6f}}, glass};
}

std::vector<Part> PointingHand() {
    // The index finger points down -Y; its tip at -5.4 stands just over a peg when the hand
    // hovers at scene height 7 (scale 0.3). The back of the hand faces +Z.
    Mesh hand = Moved(Ellipsoid({2.2f, 2.1f, 1.4f}, 14, 10), Translate({0.0f, 1.4f, 0.0f}));
    hand.Append(Tube({{-0.9f, 0.2f, 0.2f}, {-0.9f, -2.6f, 0.25f}, {-0.9f, -4.9f, 0.3f}}, {0.66f, 0.58f, 0.52f}, 10));
    hand.Append(Moved(Sphere(0.52f, 10, 6), Translate({-0.9f, -4.9f, 0.3f})));
    const glm::vec4 knuckles[] = {{0.35f, -0.45f, 0.55f, 0.62f}, {1.25f, -0.3f, 0.5f, 0.6f}, {1.95f, 0.1f, 0.4f, 0.55f}};
    for (auto k : knuckles)
        hand.Append(Moved(Ellipsoid({k.w, k.w, k.w * 1.4f}, 10, 6), Translate({k.x, k.y, k.z})));
    hand.Append(Tube({{-1.9f, 2.0f, 0.5f}, {-2.3f, 0.9f, 1.0f}, {-1.7f, 0.0f, 1.4f}}, {0.65f, 0.6f, 0.52f}, 10));
    hand.Append(Moved(Sphere(0.52f, 8, 6), Translate({-1.7f, 0.0f, 1.4f})));
    Mesh cuff = Lathe({{0, 3.0f}, {1.55f, 3.0f}, {1.65f, 3.4f}, {1.45f, 5.6f}, {0, 5.6f}}, 16);
    return {{hand, {0.97f, 0.8f, 0.65f}}, {cuff, {0.25f, 0.42f, 0.85f}}};
}

}  // namespace makemodels
