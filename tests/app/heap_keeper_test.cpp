#include "app/heap_keeper.h"

#include <gtest/gtest.h>

#include <vector>

namespace kerb {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;
constexpr double kFrame = 1.0 / 60;

/// A process whose memory the test sets, and which a trim brings down to what is in use and its code.
struct FakeProcess {
    static constexpr size_t kCode = 70 * kMegabyte;
    size_t inUse = 200 * kMegabyte;
    size_t resident = inUse + kCode;
    std::vector<double> trims;  ///< the times of the trims
    double now = 0;

    HeapKeeper::System System() {
        return {.residentBytes = [this] { return resident; },
                .bytesInUse = [this] { return inUse; },
                .trim =
                    [this] {
                        resident = inUse + kCode;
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
    process.Play(keeper, 5.5);
    process.trims.clear();

    // A picture painted: its scratch pixels are freed but stay resident.
    process.resident += 30 * kMegabyte;
    process.Play(keeper, 1.5);
    ASSERT_EQ(process.trims.size(), 1u);
    EXPECT_EQ(process.resident, process.inUse + FakeProcess::kCode);

    // A frame's own work, reused from frame to frame, is left alone.
    process.resident += 3 * kMegabyte;
    process.Play(keeper, 5);
    EXPECT_EQ(process.trims.size(), 1u);

    // Scene parts let go: the heap does not grow, but what it freed stays resident.
    process.inUse -= 20 * kMegabyte;
    process.Play(keeper, 1.5);
    EXPECT_EQ(process.trims.size(), 2u);
}

TEST(HeapKeeper, DoesNotTrimForMemoryInUse) {
    FakeProcess process;
    HeapKeeper keeper(process.System());
    process.Play(keeper, 5);
    process.trims.clear();

    // A scene part that is kept, and the heap's first look at a scene that is big from the start.
    process.inUse += 40 * kMegabyte;
    process.resident += 40 * kMegabyte;
    process.Play(keeper, 10);
    EXPECT_TRUE(process.trims.empty());
    HeapKeeper fresh(process.System());
    process.Play(fresh, 3);
    EXPECT_TRUE(process.trims.empty());
}

}  // namespace
}  // namespace kerb
