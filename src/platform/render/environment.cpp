/*
 * Holds the one environment and the one quality setting, each made at first use.
 */
#include "platform/render/environment.h"

namespace kerb {

Environment& SceneEnvironment() {
    static Environment environment;
    return environment;
}

RenderQuality& Graphics() {
    static RenderQuality quality;
    return quality;
}

}  // namespace kerb
