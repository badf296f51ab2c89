// Trees, clouds and the windmill.
#include "models.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace makemodels {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Tree units: scale 4 at y 2 and scale 8 at y 10 both put -2.3 on the ground.
constexpr float kTreeBase = -2.35f;

// A fixed sequence, so every run writes the same clouds.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    float Next(float lo, float hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state_;
};

}  // namespace

std::vector<Part> LeafyTree() {
    // About 5 units tall: twice and a half the height of the picnic table at scale 4.
    Mesh trunk = Lathe(ConeProfile(0.22f, 0.1f, kTreeBase, 1.1f), 10);
    trunk.Append(Rod({0.0f, 0.3f, 0.0f}, {0.55f, 0.95f, 0.1f}, 0.07f, 6));
    trunk.Append(Rod({0.0f, 0.1f, 0.0f}, {-0.5f, 0.7f, -0.15f}, 0.07f, 6));
    Mesh crown, light;
    const glm::vec4 blobs[] = {{0.0f, 1.55f, 0.0f, 0.95f},  {0.65f, 1.1f, 0.2f, 0.7f},
                               {-0.65f, 1.05f, -0.1f, 0.72f}, {0.1f, 1.05f, 0.65f, 0.7f},
                               {-0.1f, 1.15f, -0.65f, 0.7f},  {0.2f, 2.2f, 0.1f, 0.6f}};
    int i = 0;
    for (auto b : blobs)
        (i++ % 2 ? light : crown).Append(Moved(Sphere(b.w, 12, 8), Translate({b.x, b.y, b.z})));
    return {{trunk, {0.42f, 0.28f, 0.16f}}, {crown, {0.22f, 0.52f, 0.18f}}, {light, {0.32f, 0.62f, 0.22f}}};
}

std::vector<Part> FirTree() {
    Mesh trunk = Cylinder(0.14f, kTreeBase, -1.3f, 8);
    Mesh needles;
    const glm::vec4 tiers[] = {{1.15f, -1.6f, 0.3f, 0}, {0.9f, -0.55f, 1.3f, 0}, {0.62f, 0.45f, 2.0f, 0}, {0.38f, 1.3f, 2.75f, 0}};
    for (auto t : tiers) needles.Append(Lathe(ConeProfile(t.x, 0.0f, t.y, t.z), 14));
    return {{trunk, {0.38f, 0.25f, 0.14f}}, {needles, {0.1f, 0.36f, 0.17f}}};
}

std::vector<Part> Clouds() {
    // Pitched by a quarter turn, model (x, y, z) stands at scene 3·(x, -z, y): clouds with z from
    // -14 to -20 float 40 to 60 units up, over the tallest trees (~33); y spreads them from behind
    // the table into the distance.
    Dice dice(1234567u);
    Mesh white, shade;
    const glm::vec3 centres[] = {{-30, -40, -16}, {-8, -30, -18}, {16, -45, -15}, {38, -22, -17},
                                 {-42, -12, -15}, {4, -12, -15},  {26, 2, -16},   {-18, -55, -19}};
    for (auto c : centres) {
        const int count = 4 + static_cast<int>(dice.Next(0.0f, 2.0f));
        for (int k = 0; k < count; ++k) {
            const glm::vec3 offset{dice.Next(-5.0f, 5.0f), dice.Next(-2.5f, 2.5f), dice.Next(-0.5f, 0.5f)};
            const glm::vec3 radii{dice.Next(2.5f, 4.0f), dice.Next(1.8f, 2.8f), dice.Next(0.9f, 1.3f)};
            (k == 0 ? shade : white).Append(Moved(Ellipsoid(radii, 8, 5), Translate(c + offset)));
        }
    }
    // Seen from below, true normals leave the clouds grey; leaning them towards the sky and the
    // viewer (model -z and +y once pitched) keeps them white and soft.
    for (Mesh* mesh : {&white, &shade})
        for (auto& n : mesh->normals) n = glm::normalize(n + glm::vec3(0.0f, 1.0f, -1.0f));
    return {{white, {1.0f, 1.0f, 1.0f}}, {shade, {0.9f, 0.92f, 0.97f}}};
}

std::vector<Part> Windmill() {
    // Yawed half a turn in the scene, so its front (sails and door) faces model -Z. The ground
    // meets it at y 1.1 (scene -7.75 at scale 2 and y -10).
    constexpr float kHub = 16.5f;
    Mesh tower = Lathe({{0, 0}, {5.2f, 0}, {3.2f, 16.0f}, {0, 16.0f}}, 12);
    Mesh cap = Lathe({{0, 15.8f}, {3.8f, 15.8f}, {3.6f, 17.0f}, {2.0f, 19.5f}, {0, 20.2f}}, 12);
    // The tower's front face lies at z = -(5.2 - y/8).
    Mesh door = BoxBetween({-1.1f, 1.0f, -5.3f}, {1.1f, 4.2f, -4.3f});
    for (float y : {7.0f, 12.0f}) {
        const float front = -(5.2f - (y + 0.8f) / 8.0f);
        door.Append(BoxBetween({-0.8f, y, front - 0.15f}, {0.8f, y + 1.6f, front + 0.6f}));
    }
    Mesh arms = Rod({0.0f, kHub, -2.0f}, {0.0f, kHub, -4.6f}, 0.6f, 10);
    Mesh sails;
    for (int k = 0; k < 4; ++k) {
        const glm::mat4 turn = Translate({0.0f, kHub, -4.3f}) * RotateZ(kPi / 4.0f + k * kPi / 2.0f);
        arms.Append(Moved(BoxBetween({-0.25f, 0.0f, -0.2f}, {0.25f, 10.5f, 0.2f}), turn));
        sails.Append(Moved(BoxBetween({0.3f, 2.0f, -0.05f}, {2.4f, 10.0f, 0.05f}), turn));
    }
    return {{tower, {0.93f, 0.89f, 0.8f}},
            {cap, {0.62f, 0.16f, 0.1f}},
            {door, {0.35f, 0.22f, 0.12f}},
            {arms, {0.4f, 0.27f, 0.16f}},
            {sails, {0.96f, 0.94f, 0.88f}}};
}

}  // namespace makemodels
