/*
 * Enters a line in the stage's roster while it is enabled.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/stage.h"

namespace kerb {

void LineRenderer::OnEnable() { TheStage().lines.Add(*this); }
void LineRenderer::OnDisable() { TheStage().lines.Remove(*this); }

}  // namespace kerb
