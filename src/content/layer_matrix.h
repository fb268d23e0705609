#pragma once

namespace kerb {

/// Tells the physics which layers meet. Many triggers accept any collider, so this is what keeps them honest.
void ApplyLayerMatrix();

}  // namespace kerb
