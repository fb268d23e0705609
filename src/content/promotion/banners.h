// The maker's own promotion, ready to be placed.
#pragma once

#include "platform/ui/widget.h"
#include "services/promotion/self_advertisement.h"

namespace kerb {

class AdvancedSelfBanner;

/// A banner's size in canvas units. Its pictures have these proportions.
inline constexpr Vec2 kPromotionBannerSize{364, 60};

/// The two components that download the career's banners, with our stand-by for when they cannot.
void AddCareerPromotion(Ref<Object> holder);
/// A banner for a screen of the career, which calls its Init() when it shows it.
Ref<SelfAdvertisementBanner> AddPromotionBanner(Ref<Object> parent, const Placement& placement,
                                                SelfAdvertisementBannerScreen screen);

/// What the level game's title scene carries: the server's flags, the reminder, the calls into the phone, the
/// bottom banner and the full-screen promotion. The last two show only what a server has sent, at depths -10
/// and -20.
void AddTitlePromotion(Ref<Object> holder);
/// For the object of the level game's result and pause screens.
Ref<AdvancedSelfBanner> AddSideBanner(Ref<Object> screens);

}  // namespace kerb
