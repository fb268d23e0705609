#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace kerb {

enum class Shading {
    Lit,
    Unlit,  ///< shows its own colour, by night too
    Water   ///< lit, with moving ripples that mirror the sky; needs no texture or uv
};

enum class Blend {
    Opaque,
    Cutout,   ///< alpha under a half makes a hole; dearer than Opaque
    Alpha,    ///< casts no shadow
    Additive  ///< adds colour × alpha to what is behind; casts no shadow
};

/// One picture of a layered material, laid over those before it by its alpha.
struct MaterialLayer {
    TexturePtr texture;
    Color color = kWhite;
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};
};

/// How a surface looks. Its colour is texture × vertex colour × `color` × the renderer's tint.
/// Share materials: static scenery is merged by material, and each one in a block costs a draw.
/// Colours and offsets may be changed at any time, for all that use the material.
struct Material {
    Color color = kWhite;
    TexturePtr texture = nullptr;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Vec2 uvScale{1, 1};
    Vec2 uvOffset{0, 0};

    /// 0 is matt. Above it the sun glints and the sky is mirrored: 0.5 is car paint, 1 is glass or chrome.
    float gloss = 0;
    /// For walls with windows: the texture's alpha says where the gloss is, none at 1 and all at 0.5 or less.
    bool isGlossMasked = false;
    /// With that: the vertex colour and tint paint only the matt parts, so one texture serves walls of any
    /// colour.
    bool isTintMasked = false;

    Color emission = kBlack;  ///< light given off at all times
    /// Light given off as night falls (Environment::night), times `nightTexture` if there is one: lit
    /// windows.
    Color nightEmission = kBlack;
    TexturePtr nightTexture = nullptr;

    bool isTwoSided = false;
    /// Above 0 for what lies flat on another surface (road paint, stains): it wins over lower numbers without
    /// flicker, and casts no shadow.
    int decal = 0;
    bool takesHaze = true;

    /// Up to six pictures that take the place of `texture`.
    std::vector<MaterialLayer> layers = {};
};

using MaterialPtr = std::shared_ptr<Material>;

/// `MakeMaterial({.color = Rgb(0xFFC629), .gloss = 0.5f})`.
inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace kerb
