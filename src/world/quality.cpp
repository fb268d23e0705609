/*
 * Applies a graphics level by showing and hiding named root objects, and lowers it when frames
 * come too slowly. `DetectQuality` lets `OnFrame` feed a running mean, which `Watch` resets for
 * each window and `JudgeWindow` compares with the threshold. `RenderFeature` components on the
 * shown or hidden objects turn that visibility into renderer settings.
 */
#include "world/quality.h"

#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/screen.h"

namespace kerb {
namespace {

using Manager = Ridu2017CameraCullDistanceManager;

struct Level {
    std::string_view name;
    std::string_view logLine;
    float farClip;
};

// The index is the level, so the order must match `Casts` and the numbers that the setters pass to
// `Apply`.
constexpr Level kLevels[]{
    {"Ultra Low Quality", "SetUltraLowQuality", 150}, {"Low Quality", "SetLowQuality", 350},
    {"Medium Quality", "SetMediumQuality", 350},      {"High Quality", "SetHighQuality", 350},
    {"Ultra High Quality", "SetUltraQuality", 350},
};
constexpr int kAuthoredLevel = 3;
constexpr int kFramesOfSlack = 15;

/// The best rate there can be: the loop may hold frames back on a fast display.
int ReachableFrameRate() {
    const int target = Screen::TargetFrameRate();
    // A target of 120 on a 60 Hz display gives 60, and so a threshold of 45; a target of zero or
    // less means the display's rate alone.
    return target > 0 ? std::min(target, Screen::RefreshRate()) : Screen::RefreshRate();
}

Ref<Object> FindActiveRoot(std::string_view name) {
    for (const Ref<Object>& root : RootObjects()) {
        if (root->name == name && root->IsActive()) return root;
    }
    return nullptr;
}

void Show(const std::vector<Ref<Object>>& objects, bool isShown) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(isShown);
    }
}

}  // namespace

Ref<Object> Manager::GetInCamera() { return INSTANCE->cameraIn->object; }

Ref<Object> Manager::GetOutCamera() { return INSTANCE->cameraOut->object; }

void Manager::OnStart() {
    if (!INSTANCE) INSTANCE = this;
    // Zeros take the outside camera's far clip as it is now, and both cameras share the result;
    // `Apply` later changes the far clip but not these distances.
    std::ranges::replace(distances, 0.0f, cameraOut->farClip);
    cameraIn->layerCullDistances = cameraOut->layerCullDistances = distances;
}

void Manager::SetNewSettings() { cameraOut->layerCullDistances = distances; }

std::string_view Manager::GetQualityName() const {
    return kLevels[quality >= 0 && quality < std::ssize(kLevels) ? quality : kAuthoredLevel].name;
}

std::array<Manager::Cast, 5> Manager::Casts() {
    return {{{uLowObjectsNames, uLowObjects},
             {lowObjectsNames, lowObjects},
             {medObjectsNames, medObjects},
             {highObjectsNames, highObjects},
             {ultraObjectsNames, ultraObjects}}};
}

void Manager::Apply(int level) {
    Log("{}", kLevels[level].logLine);
    // Must come before anything is hidden, because the search passes over inactive roots. `isInit`
    // then keeps the lists, as a second search would miss what an earlier level hid.
    FindObjects();
    quality = level;
    cameraIn->farClip = cameraOut->farClip = kLevels[level].farClip;
    // Everything is hidden first and the chosen list shown last, so an object that several levels
    // name ends up visible.
    for (const Cast& cast : Casts()) Show(cast.objects, false);
    Show(Casts()[level].objects, true);
}

void Manager::FindObjects() {
    Log("Ridu2017CameraCullDistanceManager");
    if (isInit) return;
    for (const Cast& cast : Casts()) {
        cast.objects.clear();
        for (const std::string& name : cast.names) {
            Log("FindObjects + /{}", name);
            // A name that is not found leaves an empty entry, which `Show` skips.
            cast.objects.push_back(FindActiveRoot(name));
        }
    }
    isInit = true;
}

void Manager::DetectQuality() {
    Log("DetectQuality");
    qDetectorIsActive = true;
    // Judged by what the scene costs in full, and not by a title that hides it.
    Graphics().leavesOutHidden = false;
    LowerFPSThreshold = static_cast<float>(ReachableFrameRate() - kFramesOfSlack);
    Watch();
}

void Manager::OnFrame() {
    if (qDetectorIsActive && Time::Delta() > 0) UpdateCumulativeAverageFPS(1 / Time::Delta());
}

float Manager::UpdateCumulativeAverageFPS(float newFPS) {
    // Keeps a mean without a sum: after frames at 60 and 30 it goes from 60 to 60 + (30 - 60) / 2
    // = 45.
    currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(++numberOfDataPoints);
    return currentAverageFps;
}

Sequence Manager::Watch() {
    do {
        numberOfDataPoints = 0;
        currentAverageFps = 0;
        co_await Seconds(TimeIntervalToAdaptQualitySettings);
    } while (JudgeWindow());
    Log("Framerate is stable now, removing automatic adaptation.");
    qDetectorIsActive = false;
    Graphics().leavesOutHidden = true;
}

void Manager::OnDestroy() {
    // If the object goes while the watch is still running, the shared graphics flag has to be put
    // back here.
    if (qDetectorIsActive) Graphics().leavesOutHidden = true;
}

bool Manager::JudgeWindow() {
    Log("Current Average Framerate is: {}", currentAverageFps);
    if (currentAverageFps >= LowerFPSThreshold) return stability++ > 0;
    if (quality > 0) Apply(quality - 1);
    stability = 0;
    // `Apply` has already changed `quality`: a step from 3 to 2 asks for another window, while one
    // from 1 to 0 ends the watch.
    return quality > 0;
}

void RenderFeature::Switch(bool isOn) const {
    switch (kind) {
        case Kind::SmoothEdges: Graphics().hasSmoothEdges = isOn; break;
        case Kind::Shadows: Graphics().hasShadows = isOn; break;
        case Kind::FarDetail: hasFarDetail = isOn; break;
        case Kind::DetailLimit: hasDetailLimit = isOn; break;
    }
    // Worked out afresh from both shared flags whichever feature switched, so the order of
    // switching does not matter. Without the limit, detail and shadows reach 1.5 times as far;
    // without far detail, the detail scale is 0.7 whatever the limit says.
    const float beyondLimit = hasDetailLimit ? 1 : 1.5f;
    Graphics().detailDistanceScale = hasFarDetail ? beyondLimit : 0.7f;
    Graphics().shadowDistance = RenderQuality().shadowDistance * beyondLimit;
}

}  // namespace kerb
