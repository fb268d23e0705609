#include "content/scenes/career/jobs/park_spot.h"

#include "platform/physics/collider.h"
#include "shared/layers.h"

namespace kerb {

void AddBayTrigger(Ref<Object> object, Vec2 size) {
    // Any overlap counts, so the trigger is smaller than the paint: a car that trips it stands in the bay.
    const Vec3 extent{size.x - 1.5f, 4, size.y - 4};
    object->SetLayer(kLayerSpot);
    object->Add<Collider>(Collider::Box{.size = extent, .center = kUp * (extent.y / 2)}, Collider::kTrigger);
}

Ref<Ridu2017PassengerCarDetectior> AddParkSpot(Ref<Object> owner, CarDetectorType type,
                                               const MarkerLook& look, Vec2 size) {
    const Ref<Object> place = owner->AddChild("Park Here");
    place->isStatic = false;
    AddBayTrigger(place, size);
    Ref<Ridu2017PassengerCarDetectior> spot = place->Add<Ridu2017PassengerCarDetectior>();
    spot->type = type;
    spot->pin = AddParkingMarker(place, look, size, 2);
    return spot;
}

}  // namespace kerb
