// The pictures of the level game's menus, gauges and result screens. Each is made once, when first drawn.
#pragma once

#include "platform/render/texture.h"

namespace kerb {

struct LevelMenuArt {
    TexturePtr glyphs;  ///< the atlas of HUD_Label

    TexturePtr titleVeil, menuVeil;  ///< stretched over the street behind the menus
    TexturePtr play, resume, select, home, leftArrow, rightArrow;
    TexturePtr steeringCaption, wheel, arrows, tilt;
    TexturePtr levelsCaption, locked;
    TexturePtr levelByStars[4];

    TexturePtr pause, barBack, healthBar, waitBar, heart, heartOff;

    TexturePtr panel, completeCaption, failedCaption, pauseCaption;
    TexturePtr fullStar, emptyStar, timeLabel, bestLabel, recordBadge;
    TexturePtr levels, restart, mainRestart, next, skip, wideSkip;
};

const LevelMenuArt& TheLevelMenuArt();

}  // namespace kerb
