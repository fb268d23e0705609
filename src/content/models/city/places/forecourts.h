// The places a driver turns into. Each fills a level site 60 wide and 45 deep, and returns bare markers, in
// the world, for the game's own objects to be put on. A marker for a car lies on the ground and looks the
// way the car does.
#pragma once

#include "content/models/city/scenery.h"

namespace kerb {

struct ForecourtSite {
    Vec2 gate;      ///< the middle of the front, at the back of the pavement
    float yaw = 0;  ///< towards the street
};

struct FuelStationSet {
    Ref<Object> root;  ///< not static: free for what moves or is switched
    Ref<Object> spot;  ///< beside the pump, heading as the nearest lane does
    Ref<Object> hoseStart;
};

struct ServiceGarageSet {
    Ref<Object> root;
    Ref<Object> spot;  ///< in the bay
    /// Open at local (0.16, 6.54, -1) and a pitch of 85; shut at z -5.5 and no pitch.
    Ref<Object> door;
    Ref<Object> cameraPosition;  ///< on the forecourt, with the door to one side of the bill
    Ref<Object> cameraTarget;
    Ref<Object> exit;   ///< outside, heading for the street
    Ref<Object> stand;  ///< a spanner on the roof that may rock about its z axis
};

struct DealerSet {
    Ref<Object> root;
    Ref<Object> spot;      ///< in front of the showroom's window
    Ref<Object> delivery;  ///< clear of the spot, heading for the street
};

FuelStationSet AddFuelStation(Scenery& scenery, const ForecourtSite& site);
ServiceGarageSet AddServiceGarage(Scenery& scenery, const ForecourtSite& site);
DealerSet AddDealer(Scenery& scenery, const ForecourtSite& site);

struct ShowroomSet {
    Ref<Object> root;
    Ref<Object> turntable;  ///< unrotated, at the middle of the stand's top
    Ref<Object> viewpoint;  ///< for a camera with a field of view of 40; a car at yaw 0 faces it
};

/// A closed room that looks the same by day and by night. Put it where no other camera goes.
ShowroomSet AddShowroom(Vec3 position);

}  // namespace kerb
