/*
 * Keeps parallel lists with one entry for each car, and posts them all as one JSON field whenever
 * a car is chosen. InitData must come first: until it sizes the counters, each car is unknown and
 * its events are dropped.
 */
#include "services/statistics/car_select_analytics.h"

#include <utility>

#include "career/state/settings.h"
#include "platform/device/application.h"
#include "services/statistics/upload.h"

namespace kerb {

void TaxiStartSceneCarSelectAnalytics::InitData(std::vector<std::string> cars, std::vector<int> isLock) {
    carCodeName = std::move(cars);
    carIsLock = std::move(isLock);
    carShow = carShowLock = carUnlock = std::vector<int>(carCodeName.size());
}

void TaxiStartSceneCarSelectAnalytics::CarIsShow(int idp, bool isUnlock) {
    // Picks the list by whether the car is unlocked, then raises that car's entry.
    if (IsKnown(idp)) ++(isUnlock ? carShow : carShowLock)[idp];
}

void TaxiStartSceneCarSelectAnalytics::CarIsUnlock(int idp) {
    // A mark and not a count: unlocking twice still leaves 1.
    if (IsKnown(idp)) carUnlock[idp] = 1;
}

void TaxiStartSceneCarSelectAnalytics::CarIsSelect(int idp) {
    if (!IsKnown(idp)) return;
    // The choice is stored before SendDate, which reads it back through CarStats.
    carSelect = idp;
    carSelectName = carCodeName[idp];
    SendDate();
}

JsonRecord TaxiStartSceneCarSelectAnalytics::CarStats() const {
    return JsonRecord()
        .Add("carCodeName", carCodeName)
        .Add("carShow", carShow)
        .Add("carShowLock", carShowLock)
        .Add("carIsLock", carIsLock)
        .Add("carUnlock", carUnlock)
        .Add("carSelect", carSelect)
        .Add("carSelectName", carSelectName);
}

void TaxiStartSceneCarSelectAnalytics::SendDate() {
    const HttpFields form = {{"stats", CarStats().ToJson()},
                             {"app", Application::identifier},
                             {"appVersion", Application::version},
                             {"appIdentifier", ProSettings::ANDROID_BUNDLE_VERSION_CODE}};
    Upload(*this, url, form, {"UploadCarStats Form upload complete! ", "UploadCarStats Error"});
}

bool TaxiStartSceneCarSelectAnalytics::IsKnown(int idp) const {
    // SetCarNames can change the number of names without resizing the counters, so the shorter
    // list decides: with 5 names and 3 counters, place 3 is unknown.
    return idp >= 0 && std::cmp_less(idp, std::min(carShow.size(), carCodeName.size()));
}

}  // namespace kerb
