#pragma once
// The opening fly-in's motion: the camera glides from high and far beyond the board to the home
// distance, then the birds fly across while the title picture drifts away.
#include "platform/scenegraph/element3d.h"

namespace view {

constexpr double kOpeningStartZ = -110.0;
constexpr double kOpeningStartY = 53.75;
constexpr double kHomeDistance = 20.0;

// Puts the camera at the start of the fly-in; its x and orientation stay.
void PlaceCameraForOpening(platform::Element3D& camera);

// What one approach step did.
struct ApproachStep {
    bool moved = false;      // the camera came one unit closer
    bool birdsCall = false;  // this step reached 19, one step before the birds set off
};
// One tick of the approach: one unit closer and 0.375 lower while short of the home distance.
ApproachStep StepApproach(platform::Element3D& camera);

// The camera has come the whole way. Counted as at or past the home distance, so that the
// opening ends even if something else nudged the camera off its whole-unit path.
bool CameraArrived(const platform::Element3D& camera);

// The title picture's drift during the fly-by, along -z.
void StepTitle(platform::Element3D& title);

}  // namespace view
