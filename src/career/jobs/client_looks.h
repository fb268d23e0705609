// Who the next client is: their look, and whether they are a VIP.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

enum class PassengerGender { MALE, FAMALE };

struct PassengerType {
    PassengerGender gender = PassengerGender::MALE;
    int type = 0;        ///< which of the two bodies of that gender
    int outfit = 0;      ///< 0 to 7
    Vec2 textureOffset;  ///< of that outfit, in a 4 × 4 atlas
};

/// Hands out looks so that no client resembles either of the last two.
class Ridu2017PassengerManager : public Component {
public:
    static inline std::vector<PassengerType> lastPassengers;  ///< oldest first

    static PassengerType GetPassenger();
    static PassengerType GetRandomPassenger();
    /// False if one of the last clients had the same gender and body.
    static bool CheckNewPassenger(const PassengerType& look);
    void Test() { GetPassenger(); }
};

/// Makes two of every ten clients VIPs, starting anywhere in the cycle.
class Ridu2017PassengerCounter : public Component {
public:
    static inline int PASSENGER_ID = -1;  ///< the slot used last
    static inline int PASSENGER_COUNT = 10;
    static inline std::array<int, 10> PASSENGER_IS_VIP{0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
    static inline Ref<Ridu2017PassengerCounter> INSTANCE;

    /// Moves on to the next client.
    static bool PassangerIsVip();

private:
    void OnStart() override;
};

}  // namespace kerb
