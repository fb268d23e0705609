// What is carried and towed, and what it may touch. All of it knows the others by their objects' names.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

/// A body that is frozen while the level is paused, and moves on as it did when the level goes on.
class Freight : public Component {
public:
    /// A body that is kinematic already is left as it is, and a second pause keeps what the first saved.
    void Pause();
    /// Lets go only what Pause() froze.
    void Resume();

private:
    Vec3 savedVelocity;
    Vec3 savedAngularVelocity;
    bool isFrozen = false;
};

/// A loose piece, which fails the level when it is dropped.
class Cargo : public Freight {
public:
    /// Cleared once it lies in the dump, for good: a pause ends its contacts, and resuming makes them anew.
    bool isActive = true;

    void Active() { isActive = true; }
    void Deactive() { isActive = false; }

private:
    void OnStart() override { object->name = "Cargo"; }
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

/// Fails the level when it hits anything.
class Wagon : public Freight {
private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

/// The same for a tipping body, which may also touch its cargo.
class TopTruck : public Freight {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Counts pieces of cargo, each only once: a piece that bounces out of a trigger and falls back in is still
/// one piece, and must not let the truck go or end the level while another is missing.
class CargoTally {
public:
    /// The piece, if `collider` is one that has not been counted yet.
    Ref<Cargo> Count(const Collider& collider);

private:
    std::vector<Ref<Object>> seen;
};

/// A trigger in the dump. The level ends 1.5 s of running level after the third piece has fallen into it.
class DumpSpot : public Component {
public:
    static constexpr int kPieces = 3;

    int counter = 0;

    Sequence ShowEndLevel(float duration);

private:
    void OnTriggerEnter(Collider& other) override;

    CargoTally tally;
};

/// Fails the level when the car hits it.
class CarObstacle : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

class PeopleObstacle : public Component {
private:
    void OnStart() override { Destroy(Ref<Component>(this)); }
};

}  // namespace kerb
