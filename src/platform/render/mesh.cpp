/*
 * Grows a box around every vertex position, indexed or not.
 */
#include "platform/render/mesh.h"

namespace kerb {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace kerb
