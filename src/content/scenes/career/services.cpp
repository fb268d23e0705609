/*
 * Creates the objects that carry advertising and statistics. Nothing is returned or stored in the
 * scene, so other code has to find these components by its own means. Components that need
 * settings get them from a neighbour on the same object.
 */
#include "content/promotion/banners.h"
#include "content/scenes/career/career_scene.h"
#include "services/ad_mediation.h"
#include "services/ads.h"
#include "services/statistics/launch_statistics.h"
#include "services/statistics/pro_analytics.h"
#include "services/statistics/road_sampler.h"
#include "services/stats.h"

namespace kerb {
namespace {

/// What a hosted ad, analytics and configuration service would be set up with; none of it is read.
void AddServiceSettings(Ref<Object> ads) {
    // The taxi and the bus key are both filled in, whichever edition is running.
    const Ref<ProAdsSettings> keys = ads->Add<ProAdsSettings>();
    keys->taxiKey = Ads2023Settings::AdKeyOf(GameName::Taxi_1);
    keys->busKey = Ads2023Settings::AdKeyOf(GameName::Bus_1);
    ads->Add<Analytics2023>();
    ads->Add<Analytics2023Settings>();
    ads->Add<RemoteConfig2023>();
    ads->Add<RemoteConfig2023Settings>();
}

void AddAds() {
    const Ref<Object> ads = NewObject("Ads");
    ads->Add<AdMediationCore>();
    ads->Add<Ads2023>();
    ads->Add<Settings2023>();
    ads->Add<Ridu2017ADS>();
    ads->Add<Ridu2017AdManager>();
    ads->Add<Ridu2017AdDebugger>();
    AddServiceSettings(ads);
    // The promotion hangs below the ads object and so shares its lifetime.
    AddCareerPromotion(ads->AddChild("Promotion"));
}

void AddStatistics() {
    const Ref<Object> statistics = NewObject("Statistics");
    statistics->Add<Ridu2017HWStats>();
    statistics->Add<Ridu2017UserGamePlayStats>();
    // In an assignment the right side is evaluated first, so the settings component is added
    // before the one that uses it. The two lines below work the same way.
    statistics->Add<ProRunStatistic>()->_settings = statistics->Add<ProRunStatisticSettings>();
    statistics->Add<ProDeviceStatistics>()->_settings = statistics->Add<ProDeviceStatisticsSettings>();
    statistics->Add<ProAnalyticsRoad>()->_settings = statistics->Add<ProAnalyticsRoadSettings>();
    statistics->Add<ProAnalyticsAB>();

    // A root of its own, since it outlives the scene.
    const Ref<Object> analytics = NewObject("Analytics");
    analytics->Add<ProAnalytics>()->_statistics = analytics->Add<ProAnalyticsStatistics>();
}

}  // namespace

void AddServices() {
    AddAds();
    AddStatistics();
}

}  // namespace kerb
