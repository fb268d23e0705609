#include "content/layer_matrix.h"

#include "platform/physics/physics.h"
#include "shared/layers.h"

namespace kerb {
namespace {

struct Meeting {
    int layer;
    LayerMask others;
};

constexpr LayerMask kScenery =
    MaskOf(kLayerDefault, kLayerGround, kLayerBuilding, kLayerProp, kLayerTree, kLayerHarmless);
constexpr LayerMask kVehicles = MaskOf(kLayerPlayer, kLayerTraffic, kLayerWreck);

// Each row holds both ways. Layers that share no row never meet.
constexpr Meeting kMeetings[] = {
    {kLayerDefault, kScenery},
    {kLayerPlayerBody, kScenery | MaskOf(kLayerPeople, kLayerWreck)},
    {kLayerPlayer, MaskOf(kLayerSpot)},
    {kLayerFreight, kScenery | MaskOf(kLayerFreight, kLayerSpot, kLayerWreck)},
    {kLayerWheel, MaskOf(kLayerDefault, kLayerGround, kLayerHarmless)},
    {kLayerCarLamp, MaskOf(kLayerBuilding, kLayerProp, kLayerTree, kLayerWreck)},
    {kLayerPlayerReach, MaskOf(kLayerDetector)},
    {kLayerCarCall, MaskOf(kLayerCarCall)},
    {kLayerTraffic, MaskOf(kLayerPlayer, kLayerWreck)},
    {kLayerWreck, kScenery | MaskOf(kLayerWreck)},
    {kLayerBumper, kVehicles | MaskOf(kLayerStopCube)},
    // Not a traffic car's body trigger: whatever that meets wrecks the car.
    {kLayerSignalBox, MaskOf(kLayerPlayer, kLayerSignalTag, kLayerWreck)},
};

}  // namespace

void ApplyLayerMatrix() {
    Physics::SetLayersMeet(kAllLayers, kAllLayers, false);
    for (const Meeting& meeting : kMeetings) Physics::SetLayersMeet(MaskOf(meeting.layer), meeting.others);
}

}  // namespace kerb
