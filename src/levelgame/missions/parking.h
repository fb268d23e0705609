#pragma once

namespace kerb {

class Object;

/// Takes the player's vehicle out of the player's hands and holds it where it is, through pauses too; or
/// gives it back, at rest.
void SetParked(Object& vehicle, bool isParked);

}  // namespace kerb
