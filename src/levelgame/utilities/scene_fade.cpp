/*
 * Draws a screen-wide rectangle whose opacity follows the clock. The sequence sets the start time
 * and the flag, OnFrame turns elapsed time into alpha, and OnDraw paints with it.
 */
#include "levelgame/utilities/scene_fade.h"

#include "platform/core.h"
#include "platform/render/screen.h"
#include "platform/ui/gui.h"

namespace kerb {

Sequence SceneFadeInOut::FadeInFadeOut() {
    Log("FadeInFadeOut");
    alpha = 0;
    startTime = Time::Now();
    fadeActive = true;
    co_await Seconds(2 * duration);
    fadeActive = false;
    // Frames seldom end exactly on time, so a faint rest could otherwise stay on screen.
    alpha = 0;
}

void SceneFadeInOut::OnStart() { fadeTexture = Texture::FromBitmap(Bitmap(1, 1, kBlack)); }

void SceneFadeInOut::OnFrame() {
    // With a duration of 0.5, alpha is 0.5 after 0.25 seconds, 1 after 0.5 and 0.5 again after
    // 0.75.
    if (fadeActive) alpha = PingPong(Time::Now() - startTime, duration) / duration;
}

void SceneFadeInOut::OnDraw() {
    if (alpha == 0) return;
    Gui gui(guiDepth);
    gui.color = alphaColor.WithAlpha(alpha);
    gui.Picture({0, 0, Screen::Size().x, Screen::Size().y}, fadeTexture);
}

}  // namespace kerb
