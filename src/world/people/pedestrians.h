#pragma once

#include "world/people/walker_source.h"

namespace kerb {

class Ridu2017TrafficLineGenerator;

/// Puts a walker on one of a road's pavements when a street detector asks for one.
class Ridu2017TrafficNPCMenager : public WalkerSource {
public:
    static inline Ref<Ridu2017TrafficNPCMenager> INSTANCE;
    static inline int counter = 0;  ///< its walkers that are alive

    /// True also when nobody was made.
    static bool CreateNPC(Ref<Object> detector, Ref<Ridu2017TrafficLineGenerator> lineGenerator);
    void CreateNewNPC(Ref<Object> detector, Ref<Ridu2017TrafficLineGenerator> lineGenerator);
    /// Counts out a walker that removes itself.
    static void DestroyNPC() { --counter; }
    static int GeNPCCount() { return counter; }

private:
    void OnStart() override { INSTANCE = this; }
};

}  // namespace kerb
