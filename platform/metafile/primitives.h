#pragma once
// Tessellation of the format's analytic geometries. Each takes the geometry's own frame: an
// origin and three axes (orientation, major radius, minor radius), the unit shape being mapped
// by them, so skewed and stretched forms come out right.
#include "platform/metafile/mesh_builder.h"

namespace platform::metafile {

struct Frame {
    glm::vec3 orientation{0.0f, 1.0f, 0.0f};
    glm::vec3 majorRadius{0.0f, 0.0f, 1.0f};
    glm::vec3 minorRadius{1.0f, 0.0f, 0.0f};
    glm::vec3 origin{0.0f};
};

// Facets around a full turn; enough for a smooth ball at the game's sizes while a whole scene of
// them stays within the frame budget.
inline constexpr int kRoundSteps = 24;

Piece MakeBox(const Frame& f);
Piece MakeEllipsoid(const Frame& f);
Piece MakeCylinder(const Frame& f);
Piece MakeCone(const Frame& f);
Piece MakeDisk(const Frame& f);
// `ratio`: the tube's radius in the plane of the ring over its radius along the orientation.
Piece MakeTorus(const Frame& f, float ratio);

// A fan over a convex outline (points in order, counter-clockwise seen from the front).
void AddFan(Piece& piece, std::uint32_t first, std::uint32_t count);

}  // namespace platform::metafile
