// Turns a body into a model that the player's car can be rebuilt from.
#pragma once

#include "content/models/vehicles/coachwork/coachwork.h"

namespace kerb {

class Ridu2017CarPrefab;

/// Adds "Car" to `root`, with what every catalogue model has: wheels, lamps, shadow, collision body and the
/// markers for exhaust and fuel. The shell, doors and the markers for people are the caller's.
Ref<Ridu2017CarPrefab> AddPlayerChassis(Ref<Object> root, Coachwork& coach, int exhaustPipes);

/// A whole taxi: the chassis, two doors that open onto seats, a roof sign and the ways in and out.
void BuildPlayerTaxi(Ref<Object> root, const VehicleDesign& design, int exhaustPipes);

/// The point on a car's roof where its sign stands.
Vec3 RoofSignFoot(const Coachwork& coach);
/// The sign's lettered box, in the material's colours times `color`. Its base goes into the body.
MeshBuilder BuildRoofSign(Coachwork& coach, Color color);

/// A door cut out of a body, hinged at its front edge.
struct CutDoor {
    Vec3 hinge;
    Shape shape;  ///< around the hinge
};
/// Door `index` from the back, on the side given by the sign of `side`.
CutDoor CutCarDoor(Coachwork& coach, size_t index, float side);
/// Floor, seats and lining.
void AddCarInterior(Coachwork& coach);

}  // namespace kerb
