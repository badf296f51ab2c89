// Turning a scene element toward a point, and hiding the outlying scenery the camera cannot see.
#include "app/window1.h"
#include "appearance/module1.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"
#include "scene/facing.h"

void Window1::PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target)
{
    FaceToward(obj, target);
}

void Window1::Culling()
{
    platform::Zeph3DSpace* view = GameView();
    const auto inView = [view](const platform::Bounds3D& b) { return view->InView(b); };
    for (int i : {2, 3, 5}) {
        if (const auto& piece = Module1::extratables[static_cast<std::size_t>(i)])
            CullElement(*piece, inView);
    }
    for (int i = 1; i <= 20; ++i) {
        if (const auto& obj = Module1::tob[static_cast<std::size_t>(i)])
            CullElement(*obj->mObject3D, inView);
        platform::DoEvents();
    }
}
