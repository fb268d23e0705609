#pragma once

#include "platform/scene/component.h"
#include "shared/enums.h"

namespace kerb {

/// The open city's taxi meter; there is one for the process. A ride costs 1 a second, and the tip falls to
/// nothing over the first half of the allowed time.
class Ridu2017Fare : public Component {
public:
    static inline float distance = 0;  ///< of the ride's route
    static inline float maxPrice = 0;
    static inline float maxTip = 0;
    static inline float tip = 0;
    static inline float price = 0;
    static inline float minPrice = 5;
    static inline float counterTime = 0;     ///< seconds used, crashes included; below 0 during the grace
    static inline float counterMaxTime = 0;  ///< seconds allowed
    static inline float satisfaction = 100;
    static inline ClientStatus satisfactionLevel = ClientStatus::Happy;
    static inline bool counterIsActive = false;  ///< armed: it counts while the car's status is `Run`
    static inline float kmPrice = 100;
    static inline float kmBonusPrice = 50;  ///< the full tip for 1000 units of route
    static inline bool isVip = false;

    /// Sets the allowed time and the full tip from the route's length.
    static void SetDistance(float dis);
    static void Reset();
    static void StartCounter() { counterIsActive = true; }
    static void StopCounter() { counterIsActive = false; }
    /// Takes a share of the allowed time, unless the ride is late already.
    static void CollisionPenelity(CollisionPenelityType type);

    // Whole amounts, as they are paid.
    static float GetPrice();
    static float GetTip();
    static float GetTimeBonus();
    /// Of the allowed time: above 1 during the grace, and 1 before the first ride.
    static float ShareOfTimeLeft();

    static float GetMaxTime() { return counterMaxTime; }
    static float GetCounterMaxTime() { return counterMaxTime; }
    static float GetCounterTime() { return counterTime; }
    static ClientStatus GetClientStatus() { return satisfactionLevel; }
    static void SetTime(float t) { counterMaxTime = t; }
    static void SetVip(bool vip) { isVip = vip; }
    static bool GetVip() { return isVip; }

private:
    void OnFrame() override;
    void OnStep() override;
};

}  // namespace kerb
