/*
 * Builds the widgets and components that advertise one of two sister games, painting their
 * pictures in code. GameToPromote picks the game, and its one record then feeds the pictures, the
 * identifiers and the code names alike, so these cannot disagree. AddCareerPromotion paints the
 * bottom picture once, inside the stand-by banner, and lends that sprite to the second
 * advertisement component, so the stand-by has to be made first. The title scene and the side
 * banner use no game record; they get only their components, depths and overlay.
 */
#include "content/promotion/banners.h"

#include "content/art/painter.h"
#include "content/ui/theme.h"
#include "platform/device/application.h"
#include "platform/ui/button.h"
#include "services/ad_mediation.h"
#include "services/android_plugin.h"
#include "services/level_ads.h"
#include "services/promotion/full_screen_banner.h"
#include "services/promotion/self_ads.h"
#include "services/promotion/sliding_banners.h"

namespace kerb {
namespace {

// The header quotes both depths in its comment on AddTitlePromotion, so change them together.
constexpr int kBannerDepth = -10;
constexpr int kFullScreenDepth = -20;

/// One of our own editions, as the others speak of it.
struct OwnGame {
    // Compared with the running application's identifier, and also handed on as gameURL, without
    // any scheme before it.
    const char* identifier;
    const char* codeName;
    const char* title;
    const char* slogan;
    const char* icon;
};

constexpr OwnGame kOpenCity{"com.tarnwick.taxi.two", "Taxi2", "KERBSIDE TAXI",
                            "A whole harbour city is waiting", "local_taxi"};
constexpr OwnGame kBus{"com.tarnwick.bus.simulator", "Bus1", "KERBSIDE BUS", "Get the whole town to work",
                       "directions_bus"};

// Only the open city itself is shown the bus game; any other identifier, known or not, gets the
// open city. Both records are constants that outlive every caller, so the reference may be kept.
const OwnGame& GameToPromote() { return Application::identifier == kOpenCity.identifier ? kBus : kOpenCity; }

void PaintDusk(Painter& p, Vec2 size) {
    p.Box({0, 0, size.x, size.y}, LinearGradient({0, 0}, Rgb(0x1B2F55), size, Rgb(0x3E7FB8)), 12)
        .Use(Brush::Tint);
    int tower = 0;
    // A width of 364 gives 25 towers, at x = 0, 15 and so on to 360, each 14 wide with a gap of 1.
    // The noise is weighted by x / size.x, so the first tower is exactly 12% of the height and the
    // skyline can rise only toward the right.
    for (float x = 0; x < size.x; x += 15, ++tower) {
        const float height = size.y * (0.12f + 0.55f * CellNoise(tower, 0) * x / size.x);
        p.Box({x, size.y - height, 14, height}, Theme::kInk.WithAlpha(0.4f));
    }
    // The emblem and the text are painted next with the same painter, and would be tinted too if
    // the brush were not put back.
    p.Use(Brush::Over);
}

void PaintEmblem(Painter& p, const OwnGame& game, Vec2 center, float radius) {
    p.Disc(center, radius, Theme::kYellow).Icon(game.icon, center, radius * 1.3f, Theme::kInk);
}

TexturePtr BottomPicture(const OwnGame& game) {
    // 1092 by 180 pixels are three for each canvas unit of the 364 by 60 banner, and all places
    // below are in those units. Another banner size needs new pixel counts here, or the picture is
    // distorted.
    return PaintPicture(1092, 180, [&game](Painter& p) {
        PaintDusk(p.Whole(kPromotionBannerSize), kPromotionBannerSize);
        PaintEmblem(p, game, {32, 30}, 22);
        p.Text(game.title, {64, 21}, 21, Theme::kPaper, Font::Black, Align::Left)
            .Text(game.slogan, {64, 42}, 12, Theme::kYellow, Font::SemiBold, Align::Left)
            .Box({284, 15, 68, 30}, Theme::kGood, 15)
            .Text("GET", {318, 30}, 15, Theme::kInk, Font::Black);
    });
}

TexturePtr CornerPicture(const OwnGame& game) {
    return PaintPicture(256, 256, [&game](Painter& p) {
        PaintDusk(p.Whole({100, 100}), {100, 100});
        PaintEmblem(p, game, {50, 40}, 28);
        p.FitText(game.title, {8, 74, 84, 18}, Theme::kPaper, Font::Black);
    });
}

Ref<SelfAdvertisementDownloader> AddStandBy(Ref<Object> holder, const OwnGame& game) {
    const auto standBy = holder->AddChild("Stand-by Banner")->Add<SelfAdvertisementDownloader>();
    standBy->sprite = standBy->texture = BottomPicture(game);
    standBy->gameURL = game.identifier;
    standBy->gameName = game.codeName;
    standBy->name = "StandBy";
    standBy->version = "1";
    standBy->type = "Banner";
    return standBy;
}

}  // namespace

void AddCareerPromotion(Ref<Object> holder) {
    const OwnGame& game = GameToPromote();
    const Ref<SelfAdvertisement> banners = holder->Add<SelfAdvertisement>();
    banners->settings = holder->Add<SelfAdvertisementSettings>();
    banners->banner = holder->AddChild("Downloaded Banner")->Add<SelfAdvertisementDownloader>();
    banners->fakeBanner = AddStandBy(holder, game);

    const Ref<Ridu2017SelfAds> ads = holder->Add<Ridu2017SelfAds>();
    ads->staticBottomBannerSprite = banners->fakeBanner->sprite;
    ads->staticCornerBannerSprite = CornerPicture(game);
    // These name fields take the package identifier and the code name has fields of its own,
    // whereas the stand-by's gameName holds the code name.
    ads->staticBottomBannerGameName = ads->staticCornerBannerGameName = game.identifier;
    ads->staticBottomBannerCodeName = ads->staticCornerBannerCodeName = game.codeName;

    // A banner service that has no server yet, and the one it would be fetched from.
    holder->Add<SelfBanner2023>();
    holder->Add<Ridu2017BannerSettings>();
    holder->Add<Ridu2017BannerClient>();
    holder->AddChild("Banner")->Add<Ridu2017Banner>()->imageTexture = ads->staticCornerBannerSprite;
}

Ref<SelfAdvertisementBanner> AddPromotionBanner(Ref<Object> parent, const Placement& placement,
                                                SelfAdvertisementBannerScreen screen) {
    const Ref<Image> image = AddWidget<Image>(parent, "Banner", placement);
    image->plate.fill = kClear;
    // Button and banner sit on the image's own object, where they can find it and each other.
    image->object->Add<Button>();
    const Ref<SelfAdvertisementBanner> banner = image->object->Add<SelfAdvertisementBanner>();
    banner->screen = screen;
    return banner;
}

void AddTitlePromotion(Ref<Object> holder) {
    holder->Add<Server>();
    holder->Add<LocalNotification>();
    holder->Add<AndroidPlugin>();
    holder->Add<PromoIcon>()->dep = kBannerDepth;

    const Ref<SelfBanner> fullScreen = holder->Add<SelfBanner>();
    fullScreen->bannerId = SlidingBanner::kBannerSet;
    fullScreen->depth = kFullScreenDepth;
    // One pixel is enough, since the overlay is a single flat colour at 80% opacity.
    fullScreen->overlayTexture = Texture::FromBitmap(Bitmap(1, 1, Theme::kInk.WithAlpha(0.8f)));
}

Ref<AdvancedSelfBanner> AddSideBanner(Ref<Object> screens) {
    const Ref<AdvancedSelfBanner> banner = screens->Add<AdvancedSelfBanner>();
    banner->depth = kBannerDepth;
    return banner;
}

}  // namespace kerb
