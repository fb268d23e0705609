/*
 * Runs a ride's clock and derives the pay and the client's mood from it. SetDistance fixes the
 * allowed time and the full tip, and Reset starts the clock below zero. OnFrame then advances time
 * and price while the counter is armed and the car runs, and fails the ride when time is up.
 * OnStep turns the share of time left into a mood, on which GetTip depends.
 */
#include "career/jobs/fare.h"

#include "career/state/car_settings.h"
#include "career/state/game_core.h"
#include "career/state/game_switch.h"
#include "platform/core.h"

namespace kerb {
namespace {

constexpr float kExpectedSpeed = 6;  ///< units a second along the route
constexpr float kGraceSeconds = 2;
constexpr float kLastPenaltyShare = 0.65f;
constexpr float kPenaltyShares[] = {0.025f, 0.05f, 0.1f};  ///< by CollisionPenelityType

}  // namespace

void Ridu2017Fare::SetDistance(float dis) {
    Log("SetDistance {}", dis);
    distance = dis;
    maxPrice = 100;
    // A route of 600 units allows 100 seconds and, at the default kmBonusPrice, a full tip of 30.
    counterMaxTime = dis / kExpectedSpeed;
    maxTip = tip = dis / 1000 * kmBonusPrice;
}

void Ridu2017Fare::Reset() {
    price = 0;
    counterTime = -kGraceSeconds;
    satisfactionLevel = ClientStatus::Happy;
}

void Ridu2017Fare::OnFrame() {
    const bool isCounting = counterIsActive && Ridu2017CarSettings::carStatus == CarStatus::Run;
    if (!isCounting || !Ridu2017GameSwitch::GameIsEngineV2()) return;
    counterTime += Time::Delta();
    // The price runs during the grace too, so without crashes it ends up about two ahead of the
    // clock.
    price += Time::Delta();
    // Of a tip of 30 with 100 seconds allowed, 15 is left at 25 seconds and nothing at 50.
    tip = maxTip * (1 - InverseLerp(0, counterMaxTime / 2, counterTime));
    if (counterTime >= counterMaxTime) Ridu2017GameCore::ClientFail(Ridu2017FailType::Time);
}

void Ridu2017Fare::OnStep() {
    if (!Ridu2017GameSwitch::GameIsEngineV2()) return;
    const float left = ShareOfTimeLeft();
    satisfactionLevel = left >= 0.5f    ? ClientStatus::Happy
                        : left >= 0.25f ? ClientStatus::Normal
                                        : ClientStatus::Angry;
}

void Ridu2017Fare::CollisionPenelity(CollisionPenelityType type) {
    // With 100 seconds allowed, a crash of the type with index 2 moves the clock from 40 to 50;
    // past 65 a crash adds nothing.
    if (counterTime > kLastPenaltyShare * counterMaxTime) return;
    counterTime =
        std::min(counterTime + counterMaxTime * kPenaltyShares[static_cast<int>(type)], counterMaxTime);
}

float Ridu2017Fare::GetPrice() { return price < minPrice ? minPrice : std::floor(price); }

float Ridu2017Fare::GetTip() { return satisfactionLevel == ClientStatus::Happy ? std::floor(tip) : 0; }

float Ridu2017Fare::GetTimeBonus() { return std::floor((counterMaxTime - counterTime) / 2); }

float Ridu2017Fare::ShareOfTimeLeft() { return counterMaxTime > 0 ? 1 - counterTime / counterMaxTime : 1; }

}  // namespace kerb
