// What comes out of the player's car, and what goes into it.
#pragma once

#include "platform/render/particles.h"
#include "platform/scene/object.h"

namespace kerb {

/// Neither emits until it is told to. The flame points backward.
Ref<ParticleEmitter> AddNitroFlame(Ref<Object> car);
Ref<ParticleEmitter> AddEngineSmoke(Ref<Object> car, Vec3 position);

/// A pump's nozzle in the car's right flank, switched off.
Ref<Object> AddFuelNozzle(Ref<Object> car);

TexturePtr AngryFacePicture();
/// The same face on a card, to rise from the back seat.
Ref<Object> AngryFaceTemplate();

}  // namespace kerb
