/*
 * Holds shared member elements and keeps their own Position and Orientation in scene space. Update
 * applies only the change in the group's Orientation since the last call, which applied_ records.
 * ComputeBounds merges the members' boxes and hands the result to BoundsFromBox.
 */
#include "platform/scenegraph/group3d.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Group3D::Append(std::shared_ptr<Element3D> e)
{
    // A null pointer is ignored; the same element may be appended twice.
    if (e)
        members_.push_back(std::move(e));
}

void Group3D::Remove(const std::shared_ptr<Element3D>& e)
{
    // Removes only the first matching entry.
    const auto it = std::find(members_.begin(), members_.end(), e);
    if (it != members_.end())
        members_.erase(it);
}

bool Group3D::Contains(const Element3D* e) const
{
    return std::any_of(members_.begin(), members_.end(), [e](const auto& m) { return m.get() == e; });
}

void Group3D::Update()
{
    const glm::dquat now = glm::normalize(Orientation.toGlm());
    // delta = now · applied⁻¹: applied at 30° about Y and now at 50° gives a 20° turn of each
    // member about the scene origin.
    const glm::dquat delta = now * glm::inverse(glm::normalize(applied_.toGlm()));
    for (const auto& m : members_) {
        m->Position = Vector3D(delta * m->Position.toGlm());
        m->Orientation = Quaternion(glm::normalize(delta * m->Orientation.toGlm()));
    }
    // Recording what was applied makes a second Update with no new turn change nothing.
    applied_ = Quaternion(now);
}

Bounds3D Group3D::ComputeBounds(int kind) const
{
    bool any = false;
    Vector3D lo, hi;
    for (const auto& m : members_) {
        // Members are always asked for a box, whatever kind the group was asked for, so their Min
        // and Max can be merged.
        const Bounds3D b = m->ComputeBounds(1);
        if (b.IsEmpty())
            continue;
        if (!any) {
            lo = b.Min;
            hi = b.Max;
            any = true;
            continue;
        }
        lo = {std::min(lo.X, b.Min.X), std::min(lo.Y, b.Min.Y), std::min(lo.Z, b.Min.Z)};
        hi = {std::max(hi.X, b.Max.X), std::max(hi.Y, b.Max.Y), std::max(hi.Z, b.Max.Z)};
    }
    // Example: boxes (0,0,0)–(1,1,1) and (2,0,0)–(3,1,1) merge to (0,0,0)–(3,1,1); with no
    // non-empty member the result is kind 0.
    return any ? BoundsFromBox(kind, lo, hi) : Bounds3D{};
}

Bounds3D BoundsFromBox(int kind, const Vector3D& min, const Vector3D& max)
{
    Bounds3D b;
    // Any kind other than 2 becomes a box.
    b.Kind = kind == 2 ? 2 : 1;
    b.Min = min;
    b.Max = max;
    b.Center = (min + max) * 0.5;
    // Half the box diagonal, so the sphere encloses the box: a 2×2×2 box gives √12/2 ≈ 1.73.
    b.Radius = (max - min).Length() * 0.5;
    return b;
}

}  // namespace platform
