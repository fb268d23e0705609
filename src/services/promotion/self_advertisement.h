// The banner on the career's screens: one that is downloaded, and a stand-by until it has arrived.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/event.h"
#include "platform/time/sequence.h"
#include "services/servers.h"

namespace kerb {

class Image;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct SelfAdvertisementBannerSettings {
    std::string game_url;  ///< the promoted game's package identifier
    std::string game_name;
    std::string name;
    std::string version;
    std::string type;
    std::string image_url;
};

/// Asks the promotion server which banner to show.
class SelfAdvertisementSettings : public Component {
public:
    std::string settingsUrl = PromotionAddress("/sa/banner");
    std::string imageUrl = PromotionAddress("/_selfb/smart/images/");
    std::string projectCodeName;
    bool settingsIsOk = false;  ///< a reply with the mark has come, whether or not it could be used
    SelfAdvertisementBannerSettings bannerSettings;
    Event<> DownloadComplete;  ///< only for a whole and sound reply

    Sequence Download(std::string projectName);
    SelfAdvertisementBannerSettings GetBannerSettings() const { return bannerSettings; }
    bool IsOk() const { return settingsIsOk; }
};

/// One banner: its picture, and what it is known by.
class SelfAdvertisementDownloader : public Component {
public:
    TexturePtr texture;
    TexturePtr sprite;
    std::string imageURL;
    std::string gameURL;  ///< the promoted game's package identifier
    std::string gameName;
    std::string name;
    std::string version;
    std::string type;
    bool isReady = false;

    Sequence Download();
    TexturePtr GetTexture() const { return texture; }
    TexturePtr GetSprite() const { return sprite; }
    bool BannerIsReady() const { return isReady; }
};

/// Holds both banners, and hands out whichever is to be shown. The first to start downloads, once.
class SelfAdvertisement : public Component {
public:
    static inline Ref<SelfAdvertisement> INSTANCE;

    std::string projectName;
    Ref<SelfAdvertisementDownloader> banner;
    Ref<SelfAdvertisementDownloader> fakeBanner;  ///< the stand-by; it never downloads
    Ref<SelfAdvertisementSettings> settings;

    void Init();
    static bool BannerIsReady();
    // These three answer nothing without an instance.
    static Ref<SelfAdvertisementDownloader> GetBannerSettings();
    static TexturePtr GetBannerSprite();
    static TexturePtr GetBannerTexture();

private:
    void OnStart() override { Init(); }
    void SettingsDownloadComplete();
};

enum class SelfAdvertisementBannerType { Banner, Rect };
enum class SelfAdvertisementBannerPosition { Bottom, Top, Center };
enum class SelfAdvertisementBannerScreen {
    StartScreen,
    SteeringScreen,
    ClientScreen,
    PauseScreen,
    SummaryScreen,
    DailyBonusScreen,
    Game,
    ServiceScreen,
    FuelScreen,
    AssistanceScreen
};

/// Beside an Image and a Button: shows the current banner, and opens its store page when touched.
class SelfAdvertisementBanner : public Component {
public:
    SelfAdvertisementBannerType type = SelfAdvertisementBannerType::Banner;
    SelfAdvertisementBannerPosition position = SelfAdvertisementBannerPosition::Bottom;
    SelfAdvertisementBannerScreen screen = SelfAdvertisementBannerScreen::StartScreen;
    Ref<Image> imageSptrite;
    Ref<SelfAdvertisementDownloader> bannerData;  ///< the banner that is shown

    /// The screen calls this each time it shows the banner.
    void Init();
    void BannerOnClick();

private:
    void ShowCurrentBanner();
    std::string ShowEvent() const;
    void LogAndSendShowEvent() const;

    bool initComplete = false;      ///< shows the downloaded banner, for good
    bool fakeInitComplete = false;  ///< has shown the stand-by
};

}  // namespace kerb
