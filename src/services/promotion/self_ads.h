#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/time/sequence.h"

namespace kerb {

class Image;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Downloads a bottom and a corner banner for the maker's other games when it starts. Until a banner's
/// picture has arrived, its getters answer with the instance's fallbacks, and with nothing when there is no
/// instance.
class Ridu2017SelfAds : public Component {
public:
    static inline Ref<Ridu2017SelfAds> INSTANCE;

    std::string gameURL;  ///< the address of the settings request, once it is made
    TexturePtr staticBottomBannerSprite;
    TexturePtr staticCornerBannerSprite;
    // A good reply overwrites these four. A game's name is its package identifier.
    std::string staticBottomBannerGameName;
    std::string staticCornerBannerGameName;
    std::string staticBottomBannerCodeName;
    std::string staticCornerBannerCodeName;

    static inline TexturePtr bannerTexture;
    static inline std::string bottomBannerGameName;
    static inline std::string cornerBannerGameName;
    static inline std::string bottomBannerImageURL;
    static inline std::string cornerBannerImageURL;
    static inline std::string bottomBannerCodeName;
    static inline std::string cornerBannerCodeName;
    static inline TexturePtr bottomBannerSprite;
    static inline TexturePtr cornerBannerSprite;
    static inline bool bottomBannerIsOk = false;
    static inline bool cornerBannerIsOk = false;

    static std::string settingsUrl();

    static std::string GetBottomBannerGameURL();
    static TexturePtr GetBottomBannerSprite();
    static std::string GetBottomBannerCodeName();
    static std::string GetCornerBannerGameURL();
    static TexturePtr GetCornerBannerSprite();
    static std::string GetCornerBannerCodeName();

private:
    void OnStart() override;
    Sequence DownloadSettings();
    void TakeSettings(const std::vector<std::string>& fields);
    Sequence DownloadImage(std::string address, TexturePtr* sprite, bool* isOk);
};

// Placeholders for a banner service that has no server.

class Ridu2017Banner : public Component {
public:
    TexturePtr imageTexture;
    Ref<Image> imageSptrite;
};

class Ridu2017BannerClient : public Component {
public:
    static inline Ref<Ridu2017BannerClient> INSTANCE;

    static TexturePtr GetBanner() { return nullptr; }
};

class Ridu2017BannerSettings : public Component {};

}  // namespace kerb
