#pragma once

#include <memory>
#include <string>

#include "platform/math/math.h"
#include "platform/time/sequence.h"
#include "services/servers.h"

namespace kerb {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// The level game's promotion over the whole screen. It shows as soon as it has its picture, until it is
/// closed or followed to the store.
class SelfBanner : public Component {
public:
    static inline std::string gameURL;  ///< the promoted game's package identifier
    static inline TexturePtr bannerTexture;

    int bannerId = 0;
    int depth = 0;
    TexturePtr overlayTexture;  ///< the backdrop
    bool displayTest = false;   ///< goes on fetching and showing whatever the server answers next
    bool visible = true;
    Rect backRect;  ///< pixels from the top left, as are the next two; empty until it is shown
    Rect bannerRect;
    Rect closeRect;
    std::string settingsUrl = PromotionAddress("/_selfb/banner_");
    std::string imageUrl = PromotionAddress("/_selfb/images/");
    std::string imageUrlTemp = imageUrl;

private:
    void OnStart() override;
    void OnDraw() override;
    Sequence DownloadSettings();
    Sequence DownloadTexture();
    void ShowBanner();
    void LayOut();
    void Close();
    void GoToShop();
};

}  // namespace kerb
