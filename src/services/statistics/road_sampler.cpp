/*
 * Samples an object's position on a timer, rounds it down to whole numbers, and writes the list to
 * a file once it is full. UploadPlayerData can post the list at any time, with however many
 * samples it holds by then.
 */
#include "services/statistics/road_sampler.h"

#include "platform/core.h"
#include "platform/device/files.h"
#include "services/statistics/upload.h"

namespace kerb {
namespace {

constexpr int kSampleCount = 500;

/// The smallest int for what no int can hold.
int WholeBelow(float coordinate) {
    constexpr int kSmallest = std::numeric_limits<int>::min();
    // Converting a float that no int can hold is undefined, hence the test first. NaN fails it too
    // and gives the smallest int. Flooring takes -0.5 to -1, where a plain cast would give 0.
    return std::abs(coordinate) < -static_cast<float>(kSmallest) ? static_cast<int>(std::floor(coordinate))
                                                                 : kSmallest;
}

}  // namespace

std::string ProAnalyticsRoad::SerializableList::ToJson() const {
    std::vector<JsonRecord> samples;
    for (const glm::ivec3& at : pos) samples.emplace_back().Add("x", at.x).Add("y", at.y).Add("z", at.z);
    return JsonRecord().Add("pos", std::move(samples)).ToJson();
}

void ProAnalyticsRoad::StartRecord(Ref<Object> obj) {
    if (INSTANCE) INSTANCE->StartRecordRoute(obj);
}

void ProAnalyticsRoad::StartRecordRoute(Ref<Object> obj) {
    // Later calls change nothing, even with another object.
    if (std::exchange(_isRecord, true)) return;
    _objTransform = obj;
    Every(0, _settings->RepeatRate(), [this] { TakeSample(); });
    TakeSample();
}

void ProAnalyticsRoad::TakeSample() {
    // Once the object is gone the timer stops, and no file is written for a route cut short.
    if (!_objTransform) {
        CancelCalls();
        return;
    }
    const Vec3 at = _objTransform->Position();
    _positions.pos.emplace_back(WholeBelow(at.x), WholeBelow(at.y), WholeBelow(at.z));
    if (++_count == kSampleCount) {
        WriteFile();
        CancelCalls();
    }
}

void ProAnalyticsRoad::WriteFile() const {
    const std::string path = DataFile("road.json");
    if (WriteTextFile(path, _positions.ToJson())) {
        Log("ProAnalyticsRoad {}", path);
    } else {
        LogError("ProAnalyticsRoad cannot write \"{}\"", path);
    }
}

Sequence ProAnalyticsRoad::UploadPlayerData() {
    Log("ProAnalyticsRoad");
    return Upload(*this, _settings->Url(), {{"test", _positions.ToJson()}}, kPlayerDataLog);
}

}  // namespace kerb
