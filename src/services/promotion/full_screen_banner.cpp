/*
 * Fetches a promotion in two steps, first the settings and then the picture, and draws it over the
 * screen with a close square. Each step starts the next only on success, so a failure leaves the
 * rectangles empty and nothing is drawn. The game and its picture are static and outlive the
 * component, while the addresses and rectangles belong to the instance.
 */
#include "services/promotion/full_screen_banner.h"

#include "platform/core.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/store/store.h"
#include "platform/ui/gui.h"
#include "services/promotion/banner_picture.h"
#include "services/promotion/promoted_game.h"

namespace kerb {

void SelfBanner::OnStart() {
    // A picture that an earlier instance fetched is shown at once, without a new request.
    if (bannerTexture) {
        ShowBanner();
        return;
    }
    settingsUrl += fmt::format(".php?idp={}&app={}", bannerId, PercentEncode(Application::identifier));
    DownloadSettings();
}

Sequence SelfBanner::DownloadSettings() {
    Log("DownloadTexture {}", settingsUrl);
    const HttpRequest request = HttpRequest::Get(settingsUrl);
    co_await request.Finished();
    if (!request.Reply().IsOk()) {
        Log("{}", request.Reply().error);
    } else if (const std::optional<PromotedGame> game = PromotedGame::FromReply(request.Reply().text)) {
        gameURL = game->identifier;
        if (game->imageName.empty()) co_return;
        // The name is appended to the member itself, so imageUrl is a bare folder address only
        // until this point.
        imageUrl += PercentEncode(game->imageName) + ".jpg";
        DownloadTexture();
    }
}

Sequence SelfBanner::DownloadTexture() {
    Log("DownloadTexture {}", imageUrl);
    const HttpRequest request = HttpRequest::GetImage(imageUrl);
    co_await request.Finished();
    if (!request.Reply().IsOk()) {
        Log("{}", request.Reply().error);
        co_return;
    }

    bannerTexture = BannerPicture(request.Reply());
    if (displayTest) {
        Log("{}", bannerTexture->Width());
        // Back to the bare folder address; otherwise the next round would append its file name
        // after the last ".jpg".
        imageUrl = imageUrlTemp;
    }
    ShowBanner();
    // The test rounds go on until a request fails or a reply names no usable picture.
    if (displayTest) DownloadSettings();
}

void SelfBanner::ShowBanner() {
    Store::SetText("Promo url", gameURL);
    Analytics::SendDesignEvent("Promo ShowBanner: " + gameURL);
    LayOut();
}

void SelfBanner::LayOut() {
    const Vec2 screen = Screen::Size();
    const Vec2 middle = glm::floor(screen / 2.0f);
    const Vec2 picture(bannerTexture->Width(), bannerTexture->Height());

    // The height is at most half the screen's and never above the picture's own. On a 1280 by 720
    // screen an 800 by 480 picture becomes 600 by 360 with its corner at (340, 180). On a 720 by
    // 1280 screen a 1200 by 600 picture would be too wide, so it becomes 720 by 360.
    const float height = std::min(middle.y, picture.y);
    Vec2 size(height * picture.x / picture.y, height);
    if (size.x > screen.x) size = {screen.x, screen.x * picture.y / picture.x};
    const Vec2 corner = glm::floor(middle - size / 2.0f);
    const float closeSide = std::floor(size.x / 10);

    backRect = {0, 0, screen.x, screen.y};
    bannerRect = {corner.x, corner.y, size.x, size.y};
    closeRect = {corner.x + size.x - closeSide, corner.y, closeSide, closeSide};
}

void SelfBanner::OnDraw() {
    if (!visible || backRect == Rect{}) return;
    // The screen's size can change while the banner is up, for example when the phone is turned.
    if (backRect.Size() != Screen::Size()) LayOut();

    const Gui gui(depth);
    gui.Picture(backRect, overlayTexture);
    gui.Picture(bannerRect, bannerTexture);
    // The way out must be plain to see, whatever picture the server sent.
    gui.Plate(closeRect, {.fill = kBlack.WithAlpha(0.6f), .radius = kRound});
    gui.Label(closeRect, "×", {.size = closeRect.height * 0.8f});

    // The close square lies inside the picture, and the picture inside the backdrop, so taps are
    // asked for from the smallest area to the largest.
    if (gui.Tapped(closeRect, "Close")) Close();
    if (gui.Tapped(bannerRect, "Promotion")) GoToShop();
    gui.Tapped(backRect);  // Keeps taps from what lies behind.
}

void SelfBanner::Close() {
    visible = false;
    Analytics::SendDesignEvent("Promo banner Close: " + gameURL);
}

void SelfBanner::GoToShop() {
    // Hides the banner before leaving for the store, and so a visit to the shop also sends the
    // close event.
    Close();
    Store::SetBool("Promo Click", true);
    Analytics::SendDesignEvent("Promo banner go to shop: " + gameURL);
    Device::OpenAddress(StorePageOf(gameURL));
}

}  // namespace kerb
