/*
 * Fails the level when cargo, a wagon or a truck bed touches something it may not, and ends it
 * when enough cargo has been dumped. The handlers of Cargo, Wagon and TopTruck pass their kind of
 * contact to FailUnlessAllowed, which looks the other object up by name in kAllowed. Freight's
 * Pause and Resume are a pair that carries a body's motion across a freeze. CargoTally lets a
 * piece that enters a trigger twice count once.
 */
#include "levelgame/missions/freight.h"

#include "levelgame/state/level_core.h"
#include "platform/core.h"
#include "platform/physics/physics.h"

namespace kerb {
namespace {

enum Contact : unsigned {
    kCargoHit = 1 << 0,
    kCargoTrigger = 1 << 1,
    kBedHit = 1 << 2,
    kWagonHit = 1 << 3,
    kWagonTrigger = 1 << 4,
    kAnyContact = (1 << 5) - 1,
};

struct Allowance {
    std::string_view name;
    unsigned contacts;
};

// Names are compared exactly, and a name without a row fails on every contact. Floor holds 4 + 8 +
// 16 = 28, so the bed and a wagon may touch it, but for a cargo hit 28 & 1 is 0 and the level
// fails.
constexpr Allowance kAllowed[] = {
    {"Pine_trunks", kAnyContact},
    {"Barrel", kAnyContact},
    {"Crate", kAnyContact},
    {"Hay-bale", kAnyContact},
    {"Flat Stones", kAnyContact},
    {"GhostTractor+Wagon", kAnyContact},
    {"GhostTractor+Wagon+Pine", kAnyContact},
    {"GhostTractor+Wagon+Barrel", kAnyContact},
    {"GhostTractor+Wagon+Create", kAnyContact},
    {"GhostTractor+Wagon+Hay", kAnyContact & ~kBedHit},
    {"Cargo", kCargoHit | kCargoTrigger | kBedHit},
    {"Floor", kBedHit | kWagonHit | kWagonTrigger},
    {"Caravan", kCargoHit},
    {"Conveyor Model", kCargoHit},
    {"truck_top", kCargoHit},
    {"CheckPoint", kCargoTrigger | kWagonTrigger},
};

/// True when the contact was a wrong one, and has failed the level.
bool FailUnlessAllowed(Contact contact, const Object& other, Vec3 point = kZero) {
    const auto row = std::ranges::find(kAllowed, other.name, &Allowance::name);
    if (row != std::end(kAllowed) && (row->contacts & contact) != 0) return false;
    LevelCore::ShowFailedLevel(point);
    return true;
}

}  // namespace

void Freight::Pause() {
    Rigidbody& body = *object->Get<Rigidbody>();
    // A body that was kinematic already is left alone, and as isFrozen stays false, Resume will
    // not set it moving. A second Pause does not overwrite the saved velocities.
    if (isFrozen || body.IsKinematic()) return;
    isFrozen = true;
    savedVelocity = body.velocity;
    savedAngularVelocity = body.angularVelocity;
    body.SetKinematic(true);
}

void Freight::Resume() {
    if (!std::exchange(isFrozen, false)) return;
    Rigidbody& body = *object->Get<Rigidbody>();
    body.SetKinematic(false);
    // What was set on the frozen body meanwhile, as a belt does to what lies on it, is not kept.
    body.Stop();
    // After Stop, adding the saved velocities amounts to setting them.
    body.AddVelocity(std::exchange(savedVelocity, kZero), std::exchange(savedAngularVelocity, kZero));
}

void Cargo::OnCollisionEnter(const Collision& collision) {
    if (isActive) FailUnlessAllowed(kCargoHit, *collision.object, collision.point);
}

void Cargo::OnTriggerEnter(Collider& other) {
    if (isActive) FailUnlessAllowed(kCargoTrigger, *other.object);
}

void Wagon::OnCollisionEnter(const Collision& collision) {
    if (FailUnlessAllowed(kWagonHit, *collision.object, collision.point)) Log("{}", collision.object->name);
}

void Wagon::OnTriggerEnter(Collider& other) {
    if (FailUnlessAllowed(kWagonTrigger, *other.object)) Log("{}", other.object->name);
}

void TopTruck::OnCollisionEnter(const Collision& collision) {
    Log("{}", collision.object->name);
    FailUnlessAllowed(kBedHit, *collision.object, collision.point);
}

Ref<Cargo> CargoTally::Count(const Collider& collider) {
    // Null tells the caller that nothing new arrived, whether the object is not cargo or was seen
    // before.
    if (collider.object->name != "Cargo" || std::ranges::count(seen, collider.object) > 0) return nullptr;
    seen.push_back(collider.object);
    return collider.object->Get<Cargo>();
}

void DumpSpot::OnTriggerEnter(Collider& other) {
    if (const Ref<Cargo> piece = other.object->Get<Cargo>()) piece->Deactive();
    // The equality starts the ending once, at the last piece needed.
    if (tally.Count(other) && ++counter == kPieces) ShowEndLevel(1.5f);
}

Sequence DumpSpot::ShowEndLevel(float duration) {
    // In the level's running time: an end that came during a pause would lie under the pause screen, whose
    // Resume then does nothing.
    for (float left = duration; left > 0 && !LevelCore::IsScreenDisplay();) {
        co_await NextFrame();
        // Paused with 1 s of the 1.5 left, the wait goes on later with that same 1 s.
        if (!LevelCore::PAUSE) left -= Time::Delta();
    }
    LevelCore::ShowEndLevel();
}

void CarObstacle::OnCollisionEnter(const Collision& collision) {
    if (collision.object->name != "Car") return;
    LevelCore::FAIL_TYPE = 0;
    LevelCore::ShowFailedLevel(kZero);
}

}  // namespace kerb
