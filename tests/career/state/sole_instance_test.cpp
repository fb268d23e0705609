/*
 * Checks that the first component to claim a shared instance keeps it, that a later one is logged
 * as an error, and that the instance empties with its owner.
 */
#include "career/state/sole_instance.h"

#include "support/play.h"

namespace kerb {
namespace {

/// Stands for any of the career's managers.
class Manager : public Component {
public:
    static inline Ref<Manager> INSTANCE;

private:
    void OnStart() override { ClaimInstance(INSTANCE, this, "Manager"); }
};

TEST(SoleInstance, TheFirstManagerKeepsItsPlaceAndASecondIsToldOf) {
    const LogRecorder log;
    const Ref<Manager> first = NewObject("First")->Add<Manager>();
    PlayFrames();
    const Ref<Manager> second = NewObject("Second")->Add<Manager>();
    PlayFrames();

    EXPECT_EQ(Manager::INSTANCE, first);
    EXPECT_EQ(log.Count("Manager INSTANCE ERROR!"), 1);

    // Nothing clears INSTANCE here; the reference itself turns empty when its object is destroyed.
    Destroy(first->object);
    PlayFrames();
    EXPECT_FALSE(Manager::INSTANCE) << "a manager that is gone is no instance";
}

}  // namespace
}  // namespace kerb
