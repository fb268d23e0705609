#pragma once

#include "platform/scene/object.h"

namespace kerb {

/// Keeps the open city's one client: puts it beside a street, sends it to its destination, and removes it.
class Ridu2017ClientMenager : public Component {
public:
    static inline Ref<Ridu2017ClientMenager> INSTANCE;
    static inline int waitingClientCount = 0;  ///< 1 from a client's creation to its removal

    Ref<Object> activeClient;
    Ref<Object> car;
    Ref<Object> traffic;  ///< lies above all street detectors, and so above all clients
    Ref<Object> activeDetector;

    /// True if the detector's pass is taken, which it also is when no client may be made just now.
    static bool CreateWaitingClient(Ref<Object> detector);
    bool CreateClientObject(Ref<Object> detector);
    /// Moves a new client across the street if the car is coming from its front.
    void UpdatePosition();

    /// The client has boarded: moves its object, spot and all, to the destination and starts the fare.
    void SetClientOnMeta(Ref<Object> client);

    static void DestroyWaitingClient(Ref<Object> client);
    void ClientFail();
    void DestroyClient() { ClientFail(); }
    static void DestroyAllClients();

    /// The car's position as `shoulder` sees it.
    Vec3 GetEnterPoint(Ref<Object> shoulder) const { return shoulder->ToLocal(car->Position()); }
    static int GetWaitingClientCount() { return waitingClientCount; }

private:
    void OnStart() override { INSTANCE = this; }

    bool isFourLine = false;  ///< of the last client's street
};

class Ridu2017ClientGenerator : public Component {
public:
    Ref<Object> activeShoulder;

    void SetShoulder(const Ref<Object>& shoulder) { activeShoulder = shoulder; }
};

}  // namespace kerb
