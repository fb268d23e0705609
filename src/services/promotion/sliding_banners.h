// The level game's side and bottom banners. Each kind downloads its game and picture once for the process.
#pragma once

#include <memory>
#include <string>

#include "platform/math/math.h"
#include "platform/time/sequence.h"

namespace kerb {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A banner that slides in from an edge of the screen. Without its picture it draws nothing and takes no
/// taps.
class SlidingBanner : public Component {
public:
    static constexpr int kBannerSet = 711;

    bool debug = false;       ///< logs each step of the download
    std::string settingsUrl;  ///< the query is added when it starts
    std::string imageUrl;     ///< the picture's name is added when it is known
    int bannerId = 0;
    int depth = 0;
    bool visible = false;
    float animationPercent = 0;  ///< 0 beyond the edge, 1 in place
    std::string screen;          ///< the name of the screen that showed it

    void updateNewValue(float newValue) { animationPercent = newValue; }
    void TweenMoveFinished() {}

protected:
    /// What all banners of a kind share.
    struct Kind {
        const char* eventPrefix;
        const char* buttonName;
        bool logsReply;
        std::string& gameURL;
        TexturePtr& texture;
        int& downloadCount;
    };

    virtual Kind SharedByKind() const = 0;

    void BeginDownload();
    void SlideIn(bool animation, const std::string& screenName);
    /// `place` is where it comes to rest, and `way` leads from there to where it starts.
    void DrawAt(Rect place, Vec2 way) const;

private:
    Sequence DownloadSettings();
    Sequence DownloadTexture();
};

class AdvancedSelfBottomBannerServerSettings : public SlidingBanner {
public:
    AdvancedSelfBottomBannerServerSettings();
};

class AdvancedSelfBottomBannerServer : public AdvancedSelfBottomBannerServerSettings {
public:
    static inline std::string gameURL;  ///< the promoted game's package identifier
    static inline TexturePtr bannerTexture;
};

/// Across the whole width of the screen.
class AdvancedSelfBottomBanner : public AdvancedSelfBottomBannerServer {
public:
    static inline int DOWNLOAD_COUNT = 0;

    AdvancedSelfBottomBanner() { depth = -10; }

    void Show(bool animation, const std::string& screenName) { SlideIn(animation, screenName); }
    void Hide() { visible = false; }

private:
    Kind SharedByKind() const override;
    void OnStart() override;
    void OnDraw() override;
};

class AdvancedSelfBannerServerSettings : public SlidingBanner {
public:
    AdvancedSelfBannerServerSettings();
};

class AdvancedSelfBannerServer : public AdvancedSelfBannerServerSettings {
public:
    static inline std::string gameURL;  ///< the promoted game's package identifier
    static inline TexturePtr bannerTexture;
};

/// At the right edge, beside a result or pause screen. It shows and hides a bottom banner with itself.
class AdvancedSelfBanner : public AdvancedSelfBannerServer {
public:
    static inline int DOWNLOAD_COUNT = 0;
    static inline Ref<AdvancedSelfBottomBanner> bottomBanner;

    void Show(bool animation, const std::string& screenName);
    void Hide();

private:
    Kind SharedByKind() const override;
    void OnStart() override;
    void OnDraw() override;
};

/// Puts a bottom banner on the title screen.
class PromoIcon : public Component {
public:
    static inline Ref<PromoIcon> INSTANCE;

    int dep = 0;  ///< the banner's depth

private:
    void OnStart() override;
};

}  // namespace kerb
