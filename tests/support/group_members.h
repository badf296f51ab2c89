#pragma once
// How many times an element stands in a group; the scene construction adds each exactly once.
#include "platform/scenegraph/group3d.h"

#include <algorithm>

inline int CountIn(const platform::Group3D& g, const platform::Element3D* e)
{
    return static_cast<int>(std::count_if(g.Members().begin(), g.Members().end(),
                                          [e](const auto& m) { return m.get() == e; }));
}
