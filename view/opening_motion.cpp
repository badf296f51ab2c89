/*
 * Moves the opening's camera and title one tick at a time; the opening steps the title only once
 * CameraArrived holds.
 */
#include "view/opening_motion.h"

namespace view {

void PlaceCameraForOpening(platform::Element3D& camera)
{
    camera.Position.Z = kOpeningStartZ;
    camera.Position.Y = kOpeningStartY;
}

ApproachStep StepApproach(platform::Element3D& camera)
{
    ApproachStep step;
    const double before = camera.Position.Z;
    if (before >= kHomeDistance)
        return step;
    camera.Position.Z += 1.0;
    camera.Position.Y -= 0.375;
    step.moved = true;
    // From the start of -110 in whole steps, this is true only on the step from 18 to 19.
    step.birdsCall = before < 19.0 && camera.Position.Z >= 19.0;
    return step;
}

bool CameraArrived(const platform::Element3D& camera) { return camera.Position.Z >= kHomeDistance; }

void StepTitle(platform::Element3D& title) { title.Position.Z -= 0.35; }

}  // namespace view
