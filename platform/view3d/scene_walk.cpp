/*
 * Walks the group tree depth-first and gathers visible Object3D members in the order first met.
 * One seen set, shared across the recursion and seeded with the root, skips any element met
 * before.
 */
#include "platform/view3d/scene_walk.h"

#include <unordered_set>

namespace platform::view3d {

namespace {

void collect(const Group3D& group, std::unordered_set<const Element3D*>& seen,
             std::vector<std::shared_ptr<Object3D>>& out)
{
    for (const auto& member : group.Members()) {
        // Hidden members are skipped before they are added to seen, so a hidden group's members
        // are never reached through it.
        if (!member || !member->Visible || !seen.insert(member.get()).second)
            continue;
        if (auto object = std::dynamic_pointer_cast<Object3D>(member))
            out.push_back(std::move(object));
        else if (const auto* inner = dynamic_cast<const Group3D*>(member.get()))
            collect(*inner, seen, out); // `seen` also stops groups that contain themselves
    }
}

}  // namespace

std::vector<std::shared_ptr<Object3D>> VisibleObjects(const Group3D& root)
{
    std::unordered_set<const Element3D*> seen{&root};
    std::vector<std::shared_ptr<Object3D>> out;
    collect(root, seen, out);
    return out;
}

}  // namespace platform::view3d
