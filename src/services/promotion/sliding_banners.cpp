/*
 * Asks a server which game to promote, downloads that game's picture, and draws it as a banner
 * that opens the store page when tapped. OnStart begins the download unless the kind already has
 * its picture. The settings reply leads on to the picture request, and the results land in statics
 * that SharedByKind hands out by reference. Showing does not wait for the download: OnDraw skips a
 * banner until it is visible and its picture is there.
 */
#include "services/promotion/sliding_banners.h"

#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/ui/gui.h"
#include "services/promotion/banner_picture.h"
#include "services/promotion/promoted_game.h"

namespace kerb {
namespace {

/// The width of the level game's panels, as a share of the screen's height.
constexpr float kPanelWidth = 960.0f / 1200;

// Keeps the picture's proportions: at a width of 1920, a picture of 960 by 120 comes out 240 high.
float HeightFor(float width, const Texture& picture) {
    return width * static_cast<float>(picture.Height()) / static_cast<float>(picture.Width());
}

}  // namespace

void SlidingBanner::BeginDownload() {
    // This adds to the member itself, so a banner can begin only once: a second call would put
    // another query after the first. The count is raised before it is read, so the kind's first
    // download sends cid=1.
    settingsUrl += fmt::format(".php?idp={}&cid={}&app={}", bannerId, ++SharedByKind().downloadCount,
                               PercentEncode(Application::identifier));
    Log("{} settingsUrl: {}", Type().name, settingsUrl);
    DownloadSettings();
}

Sequence SlidingBanner::DownloadSettings() {
    if (debug) Log("DownloadSettings {}", settingsUrl);
    const HttpRequest request = HttpRequest::Get(settingsUrl);
    co_await request.Finished();
    const HttpReply& reply = request.Reply();
    if (!reply.IsOk()) {
        if (debug) Log("DownloadSettings error {}", reply.error);
        co_return;
    }

    if (SharedByKind().logsReply) Log("DownloadSettings: {}", reply.text);
    const std::optional<PromotedGame> game = PromotedGame::FromReply(reply.text);
    // A reply that yields no game leaves the shared state as it was.
    if (!game) co_return;
    SharedByKind().gameURL = game->identifier;
    if (game->imageName.empty()) co_return;
    imageUrl += PercentEncode(game->imageName) + ".png";
    if (debug) {
        Log("DownloadSettings gameURL: {}", game->identifier);
        Log("DownloadSettings imageUrl: {}", imageUrl);
    }
    DownloadTexture();
}

Sequence SlidingBanner::DownloadTexture() {
    if (debug) Log("DownloadTexture {}", imageUrl);
    // A copy, because gameURL refers to the shared string, which another banner's settings reply
    // can overwrite during the wait.
    const std::string pictured = SharedByKind().gameURL;
    const HttpRequest request = HttpRequest::GetImage(imageUrl);
    co_await request.Finished();
    if (request.Reply().IsOk()) {
        // Several banners may have asked at once and been told of different games: keep picture and game
        // together.
        SharedByKind().gameURL = pictured;
        SharedByKind().texture = BannerPicture(request.Reply());
    } else if (debug) {
        Log("DownloadSettings error {}", request.Reply().error);
    }
}

void SlidingBanner::SlideIn(bool animation, const std::string& screenName) {
    const Kind kind = SharedByKind();
    Analytics::SendDesignEvent(
        fmt::format("{} Show Banner: {} {}", kind.eventPrefix, kind.gameURL, screenName));
    // Without a picture there is nothing to slide, so the banner counts as in place and simply
    // appears there if the download brings one later.
    const bool slides = animation && kind.texture;
    animationPercent = slides ? 0 : 1;
    if (slides) {
        TweenValue(this, 0, 1, 0.5f, [this](float value) { updateNewValue(value); })
            .Delay(0.5f)
            .Ease(Ease::Spring)
            .Then(this, &SlidingBanner::TweenMoveFinished);
    }
    screen = screenName;
    visible = true;
}

void SlidingBanner::DrawAt(Rect place, Vec2 way) const {
    const Kind kind = SharedByKind();
    // Shrinks from the whole of `way` to nothing: with a way of {0, 240}, a percent of 0.25 leaves
    // the picture 180 below its place.
    const Vec2 offset = way * (1 - animationPercent);
    const Gui gui(depth);
    gui.Picture({place.x + offset.x, place.y + offset.y, place.width, place.height}, kind.texture);
    if (gui.Tapped(place, kind.buttonName)) {
        Analytics::SendDesignEvent(
            fmt::format("{} Go To Market: {} {}", kind.eventPrefix, kind.gameURL, screen));
        Device::OpenAddress(StorePageOf(kind.gameURL));
    }
}

AdvancedSelfBottomBannerServerSettings::AdvancedSelfBottomBannerServerSettings() {
    debug = true;
    settingsUrl = PromotionAddress("/_selfb/smart/bottom_banner");
    imageUrl = PromotionAddress("/_selfb/smart/images/banner/");
}

// These are the statics of this kind's own base class. The side banner has others by the same
// names, so the two kinds keep separate games, pictures and counts.
SlidingBanner::Kind AdvancedSelfBottomBanner::SharedByKind() const {
    return {"Advanced Bottom", "Bottom banner", true, gameURL, bannerTexture, DOWNLOAD_COUNT};
}

void AdvancedSelfBottomBanner::OnStart() {
    if (bannerTexture) return;
    bannerId = kBannerSet;
    BeginDownload();
}

void AdvancedSelfBottomBanner::OnDraw() {
    if (!visible || !bannerTexture) return;
    const Vec2 size = Screen::Size();
    const float height = HeightFor(size.x, *bannerTexture);
    // On a 1920 by 1080 screen, a height of 240 rests the banner at y = 840 and starts its slide
    // at 1080, just below the screen.
    DrawAt({0, size.y - height, size.x, height}, {0, height});
}

AdvancedSelfBannerServerSettings::AdvancedSelfBannerServerSettings() {
    settingsUrl = PromotionAddress("/_selfb/smart/banner");
    imageUrl = PromotionAddress("/_selfb/smart/images/");
}

SlidingBanner::Kind AdvancedSelfBanner::SharedByKind() const {
    return {"Advanced", "Side banner", false, gameURL, bannerTexture, DOWNLOAD_COUNT};
}

void AdvancedSelfBanner::OnStart() {
    // The picture alone is not enough to stop here, since the bottom banner may still have to be
    // added.
    if (bannerTexture && bottomBanner) return;
    bannerId = kBannerSet;
    if (!bottomBanner) {
        bottomBanner = object->Add<AdvancedSelfBottomBanner>();
        bottomBanner->bannerId = bannerId;
    }
    if (!bannerTexture) BeginDownload();
}

void AdvancedSelfBanner::Show(bool animation, const std::string& screenName) {
    SlideIn(animation, screenName);
    if (bottomBanner) bottomBanner->Show(animation, screenName);
}

void AdvancedSelfBanner::Hide() {
    visible = false;
    if (bottomBanner) bottomBanner->Hide();
}

void AdvancedSelfBanner::OnDraw() {
    if (!visible || !bannerTexture) return;
    const Vec2 size = Screen::Size();
    // The space left on one side of a centred panel: at 1920 by 1080 the panel takes 864, which
    // leaves 528.
    const float width = (size.x - size.y * kPanelWidth) / 2;
    const float height = HeightFor(width, *bannerTexture);
    // A screen narrower than the panel leaves no room: 800 by 1200 gives a width of -80, and
    // nothing is drawn. Otherwise a quarter of the free height goes above the picture and the rest
    // below.
    if (width > 0) DrawAt({size.x - width, (size.y - height) / 4, width, height}, {width, 0});
}

void PromoIcon::OnStart() {
    INSTANCE = this;
    const Ref<AdvancedSelfBottomBanner> banner = object->Add<AdvancedSelfBottomBanner>();
    // Replaces the depth of -10 that the banner's constructor sets.
    banner->depth = dep;
    banner->Show(false, "Start");
}

}  // namespace kerb
