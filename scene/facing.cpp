#include "scene/facing.h"

#include <algorithm>
#include <cmath>

void FaceToward(platform::Element3D& obj, const platform::Vector3D& target)
{
    const platform::Vector3D& p = obj.Position;
    // atan2(0, 0) is 0, so a target straight above or below gives no yaw.
    const double yaw = std::atan2(target.X - p.X, target.Z - p.Z);
    obj.Orientation = platform::Quaternion::FromAxisAngle({0, 1, 0}, yaw);

    const platform::Vector3D f = obj.Orientation.Transform({0, 0, 1});
    platform::Vector3D d(target.X - p.X, target.Y - p.Y, target.Z - p.Z);
    if (d.Length() == 0.0)
        return;
    d.Normalize();
    // Rounding can put the cosine just outside [-1, 1], where acos is undefined.
    const double c = std::min(std::max(f.Dot(d), -1.0), 1.0);
    double a = std::acos(c);
    if (d.Y > 0.0)
        a = -a; // a positive pitch tilts forward downward; a higher target needs the opposite
    obj.Pitch(a);
}

void CullElement(platform::Element3D& e, const std::function<bool(const platform::Bounds3D&)>& inView)
{
    e.Visible = true;
    e.Bounds = e.ComputeBounds(2);
    e.Visible = inView(e.Bounds);
}
