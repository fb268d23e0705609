/*
 * Draws the next client's look at random, drawing again while gender and body match a remembered
 * one, and steps a shared ten-slot cycle that decides who is a VIP.
 */
#include "career/jobs/client_looks.h"

#include "platform/math/random.h"

namespace kerb {
namespace {

constexpr int kMostDraws = 11;
constexpr size_t kRememberedLooks = 2;

}  // namespace

PassengerType Ridu2017PassengerManager::GetPassenger() {
    PassengerType look = GetRandomPassenger();
    // The memory blocks at most two of the four pairs of gender and body, so a new one soon turns
    // up; the eleventh draw is kept whatever it is.
    for (int draws = 1; draws < kMostDraws && !CheckNewPassenger(look); ++draws) look = GetRandomPassenger();
    lastPassengers.push_back(look);
    if (lastPassengers.size() > kRememberedLooks) lastPassengers.erase(lastPassengers.begin());
    return look;
}

PassengerType Ridu2017PassengerManager::GetRandomPassenger() {
    PassengerType look{.gender = Random().Int(0, 1) == 1 ? PassengerGender::FAMALE : PassengerGender::MALE,
                       .type = Random().Int(0, 1),
                       .outfit = Random().Int(0, 7)};
    // Outfits run over four columns, and a type takes two rows: type 1 with outfit 6 lies in
    // column 2, row 3, which gives (0.5, 0.75).
    look.textureOffset = Vec2(look.outfit % 4, 2 * look.type + look.outfit / 4) * 0.25f;
    return look;
}

bool Ridu2017PassengerManager::CheckNewPassenger(const PassengerType& look) {
    return std::ranges::none_of(lastPassengers, [&](const PassengerType& earlier) {
        return earlier.gender == look.gender && earlier.type == look.type;
    });
}

void Ridu2017PassengerCounter::OnStart() {
    // A second counter removes itself before it can restart the cycle at another slot.
    if (INSTANCE) return Destroy(this);
    INSTANCE = this;
    PASSENGER_ID = Random().Int(0, 9);
}

bool Ridu2017PassengerCounter::PassangerIsVip() {
    if (++PASSENGER_ID >= PASSENGER_COUNT) PASSENGER_ID = 0;
    return PASSENGER_IS_VIP.at(static_cast<size_t>(PASSENGER_ID)) == 1;
}

}  // namespace kerb
