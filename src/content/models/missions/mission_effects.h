// Flames, water and dust. Particles leave along their object's +z: turn it to (-90, 0, 0) for those that
// rise.
#pragma once

#include "platform/render/particles.h"

namespace kerb {

/// `size` is that of one tongue; 3 suits a burning stack.
ParticleStyle FlameStyle(float size);
ParticleStyle FireSmokeStyle();
/// It carries about 45 when level from a truck's roof. Set `collidesWith` to make it hit.
ParticleStyle WaterJetStyle();
ParticleStyle ExtinguisherFoamStyle();
/// One burst each.
ParticleStyle BlastStyle();
ParticleStyle SparkStyle();
ParticleStyle DustStormStyle();

}  // namespace kerb
