/*
 * Draws the level's readings over the road, and the pause button. The clock's height sets where
 * the row below it begins, and the two bars share one routine that takes the filled share. The
 * bars are shown and hidden through static calls, which do nothing until the bar's OnStart() has
 * run.
 */
#include "levelgame/gauges/gauges.h"

#include "levelgame/sound_class.h"
#include "levelgame/state/core_settings.h"
#include "levelgame/state/level_core.h"
#include "platform/scene/resources.h"

namespace kerb {
namespace {

constexpr int kClockTop = 10;  ///< pixels
constexpr float kClockScale = 2;
constexpr float kClockHeight = kClockScale * HUD_Label::h[0];
constexpr float kBarInset = 4;

// The gap above the clock is in plain pixels and is not scaled; only the clock's height is.
float UnderTheClock() { return kClockTop + CoreSettings::scaleX(kClockHeight); }

Rect CentredAt(float top, Vec2 size) { return {(Screen::Size().x - size.x) / 2, top, size.x, size.y}; }

}  // namespace

void HUD_Clock::OnDraw() {
    if (!visible) return;
    xPosition = Screen::Width() / 2;
    DisplayTime(Gui(depth), LevelClock::GetTime(), xPosition, kClockTop, CoreSettings::scaleX(kClockScale),
                false, true, false);
}

void GaugeBar::DrawBar(float top, float filled, bool withHeart) {
    const float scale = LevelSettings::getScaleX();
    const Rect back = CentredAt(top, backRect.Size() * scale);
    // The filling keeps 4 units clear at both ends: at a scale of 1 a half-full bar is (512 - 8) *
    // 0.5 = 252 wide. The share is not clamped here, so callers have to keep it within 0 to 1.
    barRect = {back.x + kBarInset * scale, top, (back.width - 2 * kBarInset * scale) * filled, back.height};

    const Gui gui;
    gui.Picture(back, textureBack);
    gui.Picture(barRect, textureBar);
    if (!withHeart) return;
    const Vec2 heart = heartRect.Size() * scale;
    // Half the difference in height centres the heart on the bar, and also serves as the gap
    // beside it: (64 - 32) / 2 = 16.
    const float overhang = (heart.y - back.height) / 2;
    gui.Picture({back.x + back.width + overhang, top - overhang, heart.x, heart.y}, heartTexture);
}

void HUD_HealthBar::Active() {
    // Set before Show(), which ignores a bar that is not active.
    if (INSTANCE) INSTANCE->active = true;
    Show();
}

void HUD_HealthBar::Show() {
    if (INSTANCE && INSTANCE->active) INSTANCE->visible = true;
}

void HUD_HealthBar::Hide() {
    if (INSTANCE) INSTANCE->visible = false;
}

void HUD_HealthBar::OnDraw() {
    if (!visible || remove) return;
    DrawBar(UnderTheClock(), inverse ? 1 - LevelCore::HEALTH : LevelCore::HEALTH, heart_visible);
}

void HUD_CheckPointBar::Show() {
    if (INSTANCE) INSTANCE->visible = true;
}

void HUD_CheckPointBar::Hide() {
    if (INSTANCE) INSTANCE->visible = false;
}

void HUD_CheckPointBar::SetValue(float val) {
    if (INSTANCE) INSTANCE->value = val;
}

void HUD_CheckPointBar::OnDraw() {
    if (!visible || LevelCore::PAUSE) return;
    const float nearTheBottom = Screen::Size().y - CoreSettings::scaleX(200 - kClockHeight) - 10;
    DrawBar(top ? UnderTheClock() : nearTheBottom, value, heart_visible && heart);
}

void HUD_Live::DrawTextures() const {
    const Gui gui;
    int heart = 0;
    // Counts hearts from 0, so with 2 lives the first two are lit and the third is off.
    for (const Rect area : {rect1, rect2, rect3}) gui.Picture(area, lives > heart++ ? texture : textureOff);
}

void HUD_Live::OnStart() {
    texture = Resources::Load<TexturePtr>("heart@2x");
    textureOff = Resources::Load<TexturePtr>("heart_off@2x");
    // The size of rect2 is read before all three are overwritten with the middle place; the outer
    // two then move one pitch away, 75 + 10 = 85 pixels on a screen 1920 wide. This is done once,
    // so a later change of the screen's size does not move them.
    rect1 = rect3 = rect2 = CentredAt(UnderTheClock(), rect2.Size() * CoreSettings::scaleX(0.75f));
    const float pitch = rect2.width + CoreSettings::scaleX(10);
    rect1.x -= pitch;
    rect3.x += pitch;
}

void HUD_Live::OnFrame() { lives = LevelCore::getLive(); }

void HUD_SettingsMenu::OnDraw() {
    if (!visible) return;
    const float size = CoreSettings::scaleY(200);
    menuButtonRect = {static_cast<float>(leftMargin), static_cast<float>(topMargin), size, size};
    if (!PictureButton(Gui(depth), menuButtonRect, menu, "Pause")) return;
    SoundClass::PlayClick();
    LevelCore::ShowPause();
}

}  // namespace kerb
