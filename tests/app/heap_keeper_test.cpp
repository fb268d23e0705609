#include "app/heap_keeper.h"

#include <gtest/gtest.h>

#include <vector>

namespace kerb {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr double kFrame = 1.0 / 60;

/// A process whose resident size the test sets, and which a trim brings down to what is in use.
struct FakeProcess {
    size_t inUse = 200 * kMegabyte;
    size_t resident = 200 * kMegabyte;
    std::vector<double> trims;  ///< the times of the trims
    double now = 0;

    HeapKeeper::System System() {
        return {.residentBytes = [this] { return resident; },
                .trim =
                    [this] {
                        resident = inUse;
                        trims.push_back(now);
                    }};
    }

    void Play(HeapKeeper& keeper, double seconds) {
        for (const double end = now + seconds; now + kFrame / 2 < end;) {
            now += kFrame;
            keeper.Follow(kFrame);
        }
    }
};

TEST(HeapKeeper, TrimsOnceTheSceneIsSettledAndThenNowAndThen) {
    FakeProcess process;
    HeapKeeper keeper(process.System());
    process.Play(keeper, 61);
    const std::vector<double> expected = {4, 20, 40, 60};
    ASSERT_EQ(process.trims.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(process.trims[i], expected[i], 2 * kFrame);
}

TEST(HeapKeeper, TrimsWithinASecondWhatIsFreedInBetween) {
    FakeProcess process;
    HeapKeeper keeper(process.System());
    process.Play(keeper, 5);
    process.trims.clear();

    // A picture painted: its scratch pixels are freed but stay resident.
    process.resident += 30 * kMegabyte;
    process.Play(keeper, 1.5);
    ASSERT_EQ(process.trims.size(), 1u);
    EXPECT_EQ(process.resident, process.inUse);

    // A frame's own work, reused from frame to frame, is left alone.
    process.resident += 3 * kMegabyte;
    process.Play(keeper, 5);
    EXPECT_EQ(process.trims.size(), 1u);
}

TEST(HeapKeeper, DoesNotTrimAgainAndAgainForMemoryInUse) {
    FakeProcess process;
    HeapKeeper keeper(process.System());
    process.Play(keeper, 5);
    process.trims.clear();

    // A scene part that is kept: one trim finds nothing to hand back, and the next looks count from there.
    process.inUse += 40 * kMegabyte;
    process.resident = process.inUse;
    process.Play(keeper, 10);
    EXPECT_EQ(process.trims.size(), 1u);
}

}  // namespace
}  // namespace kerb
