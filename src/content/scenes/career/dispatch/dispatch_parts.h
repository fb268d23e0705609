// The builders of the dispatcher's career, which AddDispatch() runs. The job's components exist by then, and
// each builder fills in those of their fields that name its own things.
#pragma once

#include "content/scenes/career/career_scene.h"

namespace kerb {

class Ridu2017BusV1Gameplay;
class Ridu2017ProgressManager;
class Ridu2017TaxiV1Gameplay;

struct DispatchParts {
    Ref<Ridu2017TaxiV1Gameplay> taxi;
    Ref<Ridu2017BusV1Gameplay> bus;
    Ref<Ridu2017ProgressManager> progress;
};

/// The street nodes, the bus stops, the ground for routes and the traffic.
void AddTownStreets(CareerScene& scene, const DispatchParts& parts);
/// The dispatcher, the countdown, the signs and the bus's buttons.
void AddJobOverlays(const CareerScene& scene, const DispatchParts& parts);
void AddKeyOverlay(const CareerScene& scene, const DispatchParts& parts);
void AddRouteSummary(const DispatchParts& parts);

}  // namespace kerb
