// One atlas of all that is seen at street level: shops, lobbies, doors, awnings and posters.
#pragma once

#include <string>

#include "platform/render/material.h"

namespace kerb {

/// The size on a wall for which a shop front is painted.
inline constexpr Vec2 kShopFrontSize{12, 6};
/// How far up a shop front its windows reach, below the name.
inline constexpr float kShopWindowTop = 4.3f;

const MaterialPtr& ShopFrontMaterial();

/// Each of these takes any index from 0 up, and starts again after its last picture.
Rect ShopCell(int index);
/// The striped cloth that goes with a shop; of no size for a shop that has none.
Rect AwningCell(int shop);
Rect LobbyCell(int index);
Rect FrontDoorCell(int index);
Rect PosterCell(int index);
Rect LoadingDoorCell();
Rect ClockFaceCell();

/// A board with a name on it, four times as wide as it is high, that shines at night.
struct SignFace {
    std::string words;
    std::string icon;  ///< may be empty
    Color ground;
    Color ink = kWhite;
};

/// Made once for each text.
MaterialPtr SignMaterial(const SignFace& face);

}  // namespace kerb
