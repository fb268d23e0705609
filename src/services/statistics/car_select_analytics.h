#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "services/servers.h"

namespace kerb {

class JsonRecord;

/// Counts what the player looks at in the garage, and posts the counts with each choice.
/// `idp` is a car's place in the garage's list; one outside it changes nothing.
class TaxiStartSceneCarSelectAnalytics : public Component {
public:
    std::string url = AnalyticsAddress("/analytics/v2/scar.php");
    std::vector<std::string> carCodeName;
    std::vector<int> carShow;
    std::vector<int> carShowLock;
    std::vector<int> carIsLock;
    std::vector<int> carUnlock;
    int carSelect = 0;
    std::string carSelectName;

    /// `isLock` holds 1 for each car that is not bought, else 0.
    void InitData(std::vector<std::string> cars, std::vector<int> isLock);
    void SetCarNames(std::vector<std::string> cars) { carCodeName = std::move(cars); }
    void CarIsShow(int idp, bool isUnlock);
    void CarIsUnlock(int idp);
    void CarIsSelect(int idp);
    void SendDate();

private:
    JsonRecord CarStats() const;
    bool IsKnown(int idp) const;
};

}  // namespace kerb
