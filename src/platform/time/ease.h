#pragma once

namespace kerb {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Spring,
};

/// Maps time 0 to 1 onto progress 0 to 1; the back and elastic eases overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace kerb
