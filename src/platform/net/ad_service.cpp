/*
 * Shows an ad as a card over the whole screen and tells of its progress through events. Load()
 * makes one showing ready, Show() uses it up, and OnDraw() draws the card until Close is tapped.
 * AdService creates such ads on its own object and passes their showings on as impressions.
 */
#include "platform/net/ad_service.h"

#include "platform/render/screen.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"

namespace kerb {
namespace {

constexpr int kInFrontOfAll = -1000;

/// A rectangle in canvas units, `down` from the middle of the screen.
Rect Middle(float down, Vec2 size) {
    // Offset and size are both scaled to pixels. At scale 2 the Close button, 52 high and 76 down,
    // has its top edge 2 * (76 - 26) = 100 pixels below the middle.
    const Vec2 corner = Screen::Size() / 2.0f + (Vec2(0, down) - size / 2.0f) * Canvas::Scale();
    return {corner.x, corner.y, size.x * Canvas::Scale(), size.y * Canvas::Scale()};
}

}  // namespace

Sequence InterstitialAd::Load() {
    co_await NextFrame();
    // exchange() tells whether an ad was ready already: the first load raises `loaded`, another
    // before Show() raises `infoChanged`.
    if (isShowing) {
        loadFailed.Raise("an ad is being shown");
    } else {
        (std::exchange(isReady, true) ? infoChanged : loaded).Raise();
    }
}

void InterstitialAd::Show() {
    // The load is spent before any event goes out, so showing again takes another Load().
    if (!std::exchange(isReady, false)) {
        displayFailed.Raise("no ad is loaded");
        return;
    }
    isShowing = true;
    displayed.Raise();
}

void InterstitialAd::OnDraw() {
    if (!isShowing) return;
    const float scale = Canvas::Scale();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    const Rect card = Middle(0, {440, 260});
    const Rect close = Middle(76, {180, 52});

    Gui gui(kInFrontOfAll);
    gui.Plate(screen, {.fill = Rgb(0x14181F, 0.9f)});
    gui.Plate(card, {.fill = Rgb(0x293140), .radius = 22 * scale});
    gui.Plate(close, {.fill = Rgb(0x4A566C), .radius = 14 * scale});
    gui.Label(Middle(-40, {400, 60}), "Advertisement", {.size = 34 * scale});
    gui.Label(close, "Close", {.size = 22 * scale});

    // Asked from the inside outwards: Close lies within the card, and the card within the screen.
    if (gui.Tapped(close, "Close")) {
        isShowing = false;
        closed.Raise();
    }
    if (gui.Tapped(card)) clicked.Raise();
    gui.Tapped(screen);  // Keeps taps from what lies behind.
}

Sequence AdService::Start(std::string key) {
    co_await NextFrame();
    if (key.empty()) {
        startFailed.Raise("no ad_key is configured");
    } else {
        started.Raise("interstitials only");
    }
}

Ref<InterstitialAd> AdService::NewInterstitial(std::string unit) {
    const Ref<InterstitialAd> ad = object->Add<InterstitialAd>(unit);
    // The handler holds its own copy of the unit, so the impression names what was asked for even
    // if the ad's field changes.
    ad->displayed.Add(this, [this, unit] { impression.Raise(unit); });
    return ad;
}

}  // namespace kerb
