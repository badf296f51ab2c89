#pragma once
#include "platform/scenegraph/element3d.h"

#include <memory>
#include <vector>

namespace platform {

// A handle on a set of elements, never drawn itself. Turning the group and calling Update turns
// every member about the scene origin by the turn made since the last Update, so the members'
// own Position and Orientation always hold where they stand in the scene.
class Group3D : public Element3D {
public:
    void Append(std::shared_ptr<Element3D> e);
    void Remove(const std::shared_ptr<Element3D>& e);
    void Update();

    int Count() const { return static_cast<int>(members_.size()); }
    const std::shared_ptr<Element3D>& Item(int i) const { return members_.at(static_cast<std::size_t>(i)); }
    const std::vector<std::shared_ptr<Element3D>>& Members() const { return members_; }
    bool Contains(const Element3D* e) const;

    // The union of the members' bounds.
    Bounds3D ComputeBounds(int kind) const override;

private:
    std::vector<std::shared_ptr<Element3D>> members_;
    Quaternion applied_; // the group's orientation when its members were last moved
};

// Bounds of the given kind around the union of a box.
Bounds3D BoundsFromBox(int kind, const Vector3D& min, const Vector3D& max);

}  // namespace platform
