/*
 * Hands out shared materials, each made on the first call to its function and kept in a local
 * static. Later calls answer a reference to the same pointer, so meshes that use one kind hold one
 * material, and a change to it would show on all of them.
 */
#include "content/models/kit/stock_materials.h"

namespace kerb {

const MaterialPtr& MatteMaterial() {
    static const MaterialPtr material = MakeMaterial({});
    return material;
}

const MaterialPtr& SatinMaterial() {
    static const MaterialPtr material = MakeMaterial({.gloss = 0.25f});
    return material;
}

const MaterialPtr& GlossyMaterial() {
    static const MaterialPtr material = MakeMaterial({.gloss = 0.5f});
    return material;
}

const MaterialPtr& PolishedMaterial() {
    static const MaterialPtr material = MakeMaterial({.gloss = 1});
    return material;
}

const MaterialPtr& ClearGlassMaterial() {
    // Alpha blending is what sets it apart from the polished material, which has the same gloss.
    static const MaterialPtr material = MakeMaterial({.blend = Blend::Alpha, .gloss = 1});
    return material;
}

const MaterialPtr& GlowingMaterial() {
    static const MaterialPtr material = MakeMaterial({.shading = Shading::Unlit});
    return material;
}

const MaterialPtr& GroundOverlayMaterial() {
    static const MaterialPtr material =
        MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .decal = 4});
    return material;
}

}  // namespace kerb
