/*
 * Steps display settings through fixed cycles, one entry per call, and flips groups of the scene
 * on and off.
 */
#include "devtools/toggles.h"

#include "career/state/boot.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

constexpr int kFrameRates[] = {-1, 15, 30, 45, 60, 200};
constexpr int kSyncCounts[] = {0, 1, 2};
constexpr int kResolutionTenths[] = {10, 9, 8, 7, 6, 5};

// Moves on before reading, so a cycle standing at 0 first answers its second entry: 15 for the
// frame rates. After the last entry it wraps to the first.
template <size_t Count>
int Advance(int& position, const int (&cycle)[Count]) {
    position = (position + 1) % static_cast<int>(Count);
    return cycle[position];
}

}  // namespace

void FpsTest::ChangeFps() { Screen::SetTargetFrameRate(Advance(fpsType, kFrameRates)); }

void FpsTest::ChangeSyncType() { Screen::SetVsyncCount(Advance(vSyncType, kSyncCounts)); }

void FpsTest::ChangeResolution() {
    // Always taken from the full height, so steps do not compound. Multiplying before the integer
    // division keeps precision: 1080 * 9 / 10 = 972.
    Screen::LimitResolution(FullResolution().y * Advance(resType, kResolutionTenths) / 10);
}

void FpsTest::SetResolution() { Screen::LimitResolution(Ridu2017Resoultion::Halved(FullResolution()).y); }

void FpsTest::Toggle(Ref<Object> group) {
    if (group) group->SetActive(!group->IsActiveSelf());
}

glm::ivec2 FpsTest::FullResolution() const {
    return orginalResolutionWidth == 0 ? glm::ivec2(Screen::Size())
                                       : glm::ivec2(orginalResolutionWidth, orginalResolutionHeight);
}

}  // namespace kerb
