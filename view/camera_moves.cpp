#include "view/camera_moves.h"

namespace view {

namespace {

constexpr double kZoomStep = 0.54;   // scene units per tick along z
constexpr double kRiseStep = 0.4;    // height gained per zoom-in step
constexpr double kSinkStep = 0.41;   // height lost per zoom-out step inside the home distance
constexpr double kTiltStep = 0.043;  // radians per step
constexpr double kHomeZ = 20.0;
constexpr double kClosestZ = 3.0;
constexpr double kFarthestZ = 30.0;

void stepCloser(platform::Element3D& camera)
{
    camera.Position.Z -= kZoomStep;
    if (camera.Position.Z < 22.0)
        camera.Position.Y += kRiseStep;
    if (camera.Position.Z < kHomeZ)
        camera.Pitch(kTiltStep);
}

}  // namespace

bool ZoomIn(platform::Element3D& camera)
{
    if (camera.Position.Z <= kClosestZ)
        return false;
    stepCloser(camera);
    return true;
}

void ZoomOut(platform::Element3D& camera)
{
    if (camera.Position.Z >= kFarthestZ)
        return;
    camera.Position.Z += kZoomStep;
    if (camera.Position.Z < kHomeZ)
        camera.Position.Y -= kSinkStep;
    // 20.5, not 20: the step that leaves the home distance still undoes the last tilt.
    if (camera.Position.Z < kHomeZ + 0.5)
        camera.Pitch(-kTiltStep);
    if (camera.Position.Z > kHomeZ)
        camera.Position.Y = 4.0;
}

void SwoopStep(platform::Element3D& camera) { stepCloser(camera); }

void TakeHomePose(const platform::Element3D& camera, platform::Vector3D& position,
                  platform::Quaternion& orientation)
{
    position = camera.Position;
    orientation = camera.Orientation;
}

void ReturnHome(platform::Element3D& camera, const platform::Vector3D& position,
                const platform::Quaternion& orientation)
{
    camera.Position = position;
    camera.Orientation = orientation;
}

}  // namespace view
