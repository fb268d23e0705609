/*
 * Plays the game's advertising from the outside: a test sets the server's replies, builds the
 * services or a promotion holder, lets the requests finish, and then reads what a touch would
 * reach, which store address was opened and which events were logged. Replies have to be in place
 * before the objects that ask for them exist. Much of the promotion state is reached through
 * statics, so tests that need a second round destroy the old holder and play frames before making
 * the next. The interstitial tests need no server.
 */
#include <fstream>

#include "content/promotion/banners.h"
#include "content/scenes/career/career_scene.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/analytics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface.h"
#include "services/ads.h"
#include "services/android_plugin.h"
#include "services/level_ads.h"
#include "services/promotion/self_ads.h"
#include "services/promotion/sliding_banners.h"
#include "support/loopback_server.h"
#include "support/play.h"

namespace kerb {
namespace {

using Names = std::vector<std::string>;

/// Empty when no touch would reach a button of that name.
Rect AreaOf(std::string_view name) {
    // Takes the first button of that name. Tests compare the result with `Rect{}` to show that
    // something is absent or covered.
    for (const auto& button : Interface::Describe().buttons) {
        if (button.name == name) return button.area;
    }
    return {};
}

// Frames pass first so that a button made just before the call has its area, and three more pass
// so that the touch is acted upon. The assertion ends this helper alone: the calling test goes on
// to its next check.
void TapOn(std::string_view name) {
    PlayFrames();
    const Rect area = AreaOf(name);
    ASSERT_GT(area.width, 0) << name;
    InputFeed::TouchDown(0, area.Center());
    InputFeed::TouchUp(0, area.Center());
    PlayFrames(3);
}

Ref<SelfAdvertisementBanner> NewPauseBanner() {
    return AddPromotionBanner(NewCanvas("Pause"), Centered({}, kPromotionBannerSize),
                              SelfAdvertisementBannerScreen::PauseScreen);
}

// The server is a member, so it runs before the constructor body points the game's addresses at
// it, and both happen before a test builds anything that sends requests.
class Promotion : public testing::Test {
protected:
    Promotion() { server.StandInForTheMakers(); }

    LoopbackServer server;
};

TEST(Interstitial, WithoutAKeyThereNeverIsOne) {
    EXPECT_FALSE(Ads2023::IsInterstitialReady());
    Scenes::BuildWhole(AddServices);
    // Asking repeatedly with a second between gives an advertisement time to load, if asking had
    // started one.
    for (int ask = 0; ask < 5; ++ask) {
        EXPECT_FALSE(Ads2023::IsInterstitialReady());
        EXPECT_FALSE(Ads2023::ShowInterstitial());
        Play(1);
    }
}

TEST(Interstitial, LoadsWhenAskedForAndCoversTheScreenUntilClosed) {
    Application::configuration.adKey = "0123abcd";
    const LogRecorder log;
    Scenes::BuildWhole(AddServices);
    // This banner is here to be covered: its area tells whether the advertisement lies over the
    // screen.
    NewPauseBanner();
    Play(1);
    // A second of running services has loaded nothing, so the first request to show is refused,
    // but it sets the loading going. One second later the same call succeeds.
    EXPECT_FALSE(Ads2023::ShowInterstitial());
    Play(1);
    EXPECT_TRUE(Ads2023::ShowInterstitial());
    PlayFrames();
    EXPECT_EQ(AreaOf("Banner"), Rect{});

    TapOn("Close");
    EXPECT_NE(AreaOf("Banner"), Rect{});
    // A shown advertisement is used up, so closing it leaves none ready.
    EXPECT_FALSE(Ads2023::IsInterstitialReady());
    // The key must not turn up in the log, whatever was written while loading and showing.
    EXPECT_EQ(log.Count("0123abcd"), 0);
}

TEST_F(Promotion, TheStandByShowsUntilTheDownloadedBannerHasArrived) {
    // The reply is split at each '*': the mark, the game's package, its name, then "Spring" and 7,
    // which reappear in the events, and last the picture's address. The line break at its end must
    // not become part of that address, or the picture would not be found.
    server.Answer("/sa/banner",
                  "Banner_Settings*com.maker.ferry*Ferry*Spring*7*wide*" + server.Address("/b.png\n"));
    server.Answer("/b.png", PngFile(64, 10));
    Scenes::BuildWhole(AddServices);
    const Ref<SelfAdvertisementBanner> banner = NewPauseBanner();
    PlayFrames();
    // Drops the events logged so far, so that the list compared at the end starts with the `Init`
    // below.
    Analytics::TakeNames();

    banner->Init();
    // Tapped before the requests are waited for, so the tap must lead to the stand-by's game.
    // After the wait the same button leads to the downloaded one.
    TapOn("Banner");
    EXPECT_EQ(Device::LastOpenedAddress(), "market://details?id=com.tarnwick.bus.simulator");
    PlayUntilRequestsEnd();
    banner->Init();
    banner->Init();
    TapOn("Banner");

    EXPECT_EQ(server.RequestsTo("/sa/banner").at(0).fields.at("app"), "taxi2");
    EXPECT_EQ(banner->imageSptrite->texture->Width(), 64);
    EXPECT_EQ(Device::LastOpenedAddress(), "market://details?id=com.maker.ferry");
    // Events of the stand-by end in "StandBy - 1" and those of the download in "Spring - 7", so
    // the list shows at which point one took over from the other.
    EXPECT_EQ(Analytics::TakeNames(),
              (Names{"Banner - Show - PauseScreen - StandBy - 1",
                     "Banner - Click - PauseScreen - Bus1 - StandBy - 1",
                     "Banner - Show - PauseScreen - StandBy - 1", "Banner - Show - PauseScreen - Spring - 7",
                     "Banner - Show - PauseScreen - Spring - 7",
                     "Banner - Click - PauseScreen - Ferry - Spring - 7"}));
}

TEST_F(Promotion, AStandByShownAgainAfterItsAdvertiserHasGoneIsStillCounted) {
    const Ref<Object> holder = NewObject("Promotion");
    AddCareerPromotion(holder);
    const Ref<SelfAdvertisementBanner> banner = NewPauseBanner();
    PlayUntilRequestsEnd();
    banner->Init();
    const TexturePtr standBy = banner->imageSptrite->texture;
    Analytics::TakeNames();

    // The banner hangs on its own canvas and outlives the holder. With the advertiser gone its
    // event has only the screen's name, without campaign or number, and the texture taken before
    // must still be in place.
    Destroy(holder);
    PlayFrames();
    banner->Init();
    EXPECT_EQ(Analytics::TakeNames(), Names{"Banner - Show - PauseScreen"});
    EXPECT_EQ(banner->imageSptrite->texture, standBy);
}

TEST_F(Promotion, ShortOrHostileRepliesLeaveTheCareersOwnBanners) {
    const std::string picture = server.Address("/b.png");
    server.Answer("/b.png", PngFile(64, 10));
    struct Replies {
        std::string banner;
        std::string ads;
        bool bannerIsReceived;  ///< it bears the mark, though it cannot be used
    };
    // The four cases are an empty reply, one with the right mark but too few parts, a full one
    // with the wrong mark, and a marked, full one whose package name has characters that do not
    // belong there: "a&ref=x" would add a parameter to the store address.
    const Replies replies[] = {
        {"", "", false},
        {"Banner_Settings*com.maker.ferry*Ferry", "settings*com.a*" + picture + "*A", true},
        {"Oops*com.a*A*n*1*t*" + picture, "Oops*com.a*" + picture + "*A*com.b*" + picture + "*B", false},
        {"Banner_Settings*a&ref=x*A*n*1*t*" + picture,
         "settings*com.a*" + picture + "*A*$(b)*" + picture + "*B", true},
    };
    for (const auto& [banner, ads, bannerIsReceived] : replies) {
        SCOPED_TRACE(banner);
        server.Answer("/sa/banner", banner);
        server.Answer("/selfad/AdSettings.php", ads);
        // Each round has its own advertiser, destroyed at the end with frames played after it, so
        // that `INSTANCE` and the banners cannot carry over from the round before.
        const Ref<Object> holder = NewObject("Promotion");
        AddCareerPromotion(holder);
        PlayUntilRequestsEnd();

        // `IsOk` tells only that the mark was found; whether there is a banner to show is a
        // separate question, answered false in all four rounds.
        EXPECT_EQ(SelfAdvertisement::INSTANCE->settings->IsOk(), bannerIsReceived);
        EXPECT_FALSE(SelfAdvertisement::BannerIsReady());
        EXPECT_EQ(Ridu2017SelfAds::GetBottomBannerCodeName(), "Bus1");
        Destroy(holder);
        PlayFrames();
    }
    EXPECT_EQ(server.RequestsTo("/sa/banner").size(), std::size(replies));
    // Three of the rounds name this picture, yet it is not fetched once: a reply is turned down
    // before its download begins.
    EXPECT_TRUE(server.RequestsTo("/b.png").empty());
}

TEST_F(Promotion, ABannerWhosePictureFailsKeepsOursButLeadsToTheNewGame) {
    // The '&' would cut the form field short if it were sent unencoded, and the server would read
    // "Taxi " as the game.
    Application::productName = "Taxi & Co";
    // After the mark come two groups of package, picture and name, the first for the bottom banner
    // and the second for the corner. The corner's picture has a file address, so it yields no
    // picture, while its link and name are still taken.
    server.Answer("/selfad/AdSettings.php",
                  "settings*com.a*" + server.Address("/a.png") + "*A*com.b*file:///etc/passwd*B");
    server.Answer("/a.png", PngFile(64, 10));
    Scenes::BuildWhole(AddServices);
    PlayUntilRequestsEnd();

    EXPECT_EQ(server.RequestsTo("/selfad/AdSettings.php").at(0).fields.at("game"), "Taxi & Co");
    EXPECT_EQ(Ridu2017SelfAds::GetBottomBannerSprite()->Width(), 64);
    EXPECT_EQ(Ridu2017SelfAds::GetBottomBannerGameURL(), "market://details?id=com.a");
    EXPECT_EQ(Ridu2017SelfAds::GetCornerBannerSprite(), Ridu2017SelfAds::INSTANCE->staticCornerBannerSprite);
    EXPECT_EQ(Ridu2017SelfAds::GetCornerBannerGameURL(), "market://details?id=com.b");
    EXPECT_EQ(Ridu2017SelfAds::GetCornerBannerCodeName(), "B");
}

TEST_F(Promotion, TheLevelGamesTitleTakesUpItsFlagsAndBanners) {
    Screen::SetSize(1920, 1080);
    // The two parts are the flags in order: the first answers `ShowFirstLevelAds`, the second
    // `ShowStartapp`.
    server.Answer("/settings_.php", "true*false");
    // The second part is a bare picture name, from which the game makes the path
    // "/_selfb/images/poster.jpg". The bottom banner's "strip" is turned into a path in the same
    // way.
    server.Answer("/_selfb/banner_.php", "com.full*poster");
    server.Answer("/_selfb/images/poster.jpg", PngFile(1280, 720));
    server.Answer("/_selfb/smart/bottom_banner.php", "com.bottom*strip");
    server.Answer("/_selfb/smart/images/banner/strip.png", PngFile(960, 60));
    const Ref<Object> title = NewObject("Title");
    AddTitlePromotion(title);
    PlayUntilRequestsEnd();

    EXPECT_TRUE(Server::ShowFirstLevelAds());
    EXPECT_FALSE(Server::ShowStartapp());
    // The poster covers half the screen each way and is centred: (1920 - 960) / 2 = 480 and (1080
    // - 540) / 2 = 270. The close button sits in its top right corner, as 1344 + 96 = 480 + 960.
    // The strip, doubled to 1920 by 120, rests on the lower edge at 1080 - 120 = 960.
    EXPECT_EQ(AreaOf("Promotion"), (Rect{480, 270, 960, 540}));
    EXPECT_EQ(AreaOf("Close"), (Rect{1344, 270, 96, 96}));
    // The bottom banner can be reached only after the poster is closed, and closing must not open
    // the store.
    EXPECT_EQ(AreaOf("Bottom banner"), Rect{});
    TapOn("Close");
    EXPECT_EQ(Device::LastOpenedAddress(), "");
    EXPECT_EQ(AreaOf("Bottom banner"), (Rect{0, 960, 1920, 120}));

    Destroy(title);
    AddTitlePromotion(NewObject("Title again"));
    PlayUntilRequestsEnd();
    TapOn("Promotion");
    EXPECT_EQ(Device::LastOpenedAddress(), "market://details?id=com.full");
    EXPECT_TRUE(Store::GetBool("Promo Click"));
    // Two titles were shown but each script was asked once, so the second title works from what
    // the first received.
    for (const char* path : {"/settings_.php", "/_selfb/banner_.php", "/_selfb/smart/bottom_banner.php"}) {
        EXPECT_EQ(server.RequestsTo(path).size(), 1U) << path;
    }
}

TEST_F(Promotion, TheSideBannerAsksAgainInEachSceneUntilAReplyIsSound) {
    Screen::SetSize(1920, 1080);
    server.Answer("/_selfb/smart/images/side.png", PngFile(600, 300));
    // Each round replaces the banner and pairs a reply with the game address it should leave. A
    // picture name that climbs folders and a package with '&' leave none; the last reply is the
    // only one with both parts usable.
    const std::pair<const char*, const char*> replies[] = {
        {"com.side*../images/side", ""},
        {"com.side&x*side", ""},
        {"com.side", "com.side"},  // names the game, but no picture to show it with
        {"com.side*side", "com.side"},
    };
    Ref<AdvancedSelfBanner> banner;
    for (const auto& [reply, game] : replies) {
        if (banner) Destroy(banner->object);
        PlayFrames();
        server.Answer("/_selfb/smart/banner.php", reply);
        banner = AddSideBanner(NewObject("Screens"));
        PlayUntilRequestsEnd();
        EXPECT_EQ(AdvancedSelfBanner::gameURL, game) << reply;
    }
    // The first reply's "../images/side" would lead back to this same picture, so a count of one
    // also shows that it was not followed.
    EXPECT_EQ(server.RequestsTo("/_selfb/smart/images/side.png").size(), 1U);
    EXPECT_EQ(server.RequestsTo("/_selfb/smart/banner.php").at(3).target,
              "/_selfb/smart/banner.php?idp=711&cid=4&app=com.tarnwick.taxi.two");

    banner->Show(true, "END");
    // The slide has not begun after 0.4 s and is complete by 1.1 s.
    Play(0.4f);
    EXPECT_EQ(banner->animationPercent, 0);
    Play(0.7f);
    EXPECT_EQ(banner->animationPercent, 1);
    // The 2:1 shape of the picture is kept at 528 by 264, and the right edge meets the screen's:
    // 1392 + 528 = 1920.
    EXPECT_EQ(AreaOf("Side banner"), (Rect{1392, 204, 528, 264}));
    TapOn("Side banner");
    EXPECT_EQ(Analytics::TakeNames(),
              (Names{"Advanced Show Banner: com.side END", "Advanced Bottom Show Banner:  END",
                     "Advanced Go To Market: com.side END"}));
    banner->Hide();
    PlayFrames();
    EXPECT_EQ(AreaOf("Side banner"), Rect{});
}

TEST(Gallery, AScreenshotIsNeverOverwrittenOrLost) {
    namespace fs = std::filesystem;
    AndroidPlugin::galleryFolder = ScratchFolder() / "gallery/";
    const auto shoot = [] {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is handed over.
        std::ofstream(ScratchFolder() / "shot.png") << "picture";
        AndroidPlugin::screenToGallery(ScratchFolder(), "shot.png");
    };
    // The gallery folder does not exist yet, so the picture cannot be moved and has to stay where
    // it was taken.
    shoot();
    EXPECT_TRUE(fs::exists(ScratchFolder() / "shot.png"));

    fs::create_directory(AndroidPlugin::galleryFolder);
    // All three have the same name, so three files in the gallery mean that each was given a name
    // of its own. The first of them replaces the picture left over from above.
    for (int i = 0; i < 3; ++i) shoot();
    EXPECT_FALSE(fs::exists(ScratchFolder() / "shot.png"));
    EXPECT_EQ(std::distance(fs::directory_iterator(AndroidPlugin::galleryFolder), {}), 3);
}

}  // namespace
}  // namespace kerb
