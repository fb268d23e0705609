// Stretches of roadside that get a pair of walkers when something enters them, one stretch at a time.
#pragma once

#include "world/people/walker_source.h"

namespace kerb {

/// One stretch. It runs along its own +z, with the road at negative x.
class Ridu2017ShoulderManager : public Component {
public:
    float lengthCount = 1;  ///< the length, in units of 15
    Ref<Object> detector;
    /// Where the walkers set out from, each with its back to the way ahead: the right one at the start of the
    /// stretch, the left one at its end.
    Ref<Object> right, left;
    Ref<Object> rightNPC, leftNPC;
    bool isActive = false;

    void Enter();
    void Exit() {}
    void Disable();
    float GetLength() const { return lengthCount * 15; }
    /// Fits the detector to the length, while the scene is made.
    void Configure();

private:
    void SendOut(Ref<Object> figure, Ref<Object> anchor, float direction) const;
};

/// The trigger box of a stretch.
class Ridu2017ShoulderCarDetector : public Component {
public:
    Ref<Ridu2017ShoulderManager> shoulderManager;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& /*other*/) override { shoulderManager->Enter(); }
    void OnTriggerExit(Collider& /*other*/) override { shoulderManager->Exit(); }
};

/// The parent of all stretches, which makes their walkers.
class Ridu2017ShoulderNPCManager : public WalkerSource {
public:
    std::vector<Ref<Ridu2017ShoulderManager>> streetObjects;
    Ref<Object> activeShoulder;

    /// Takes the walkers of the stretch that was active away.
    void SetActiveShoulder(Ref<Object> segment);
    Ref<Object> GetActiveShoulder() const { return activeShoulder; }
    /// The stretch after `segment`, or else the first.
    Ref<Object> GetMetaPoint(Ref<Object> segment) const;

private:
    void OnStart() override;
};

}  // namespace kerb
