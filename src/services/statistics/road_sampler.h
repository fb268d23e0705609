/*
 * Declares the recorder of an object's route and its settings. A recording starts through the
 * static StartRecord, which does nothing until a recorder has started and set INSTANCE.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/sequence.h"
#include "services/servers.h"

namespace kerb {

class ProAnalyticsRoadSettings : public Component {
public:
    float _repeatRate = 0.01f;  ///< seconds between samples
    std::string _analyticsURL = AnalyticsAddress("/analytics/playerroad.php");

    float RepeatRate() const { return _repeatRate; }
    const std::string& Url() const { return _analyticsURL; }
};

/// Follows an object for 500 samples, once, and writes where it went to "road.json" in the data folder.
class ProAnalyticsRoad : public Component {
public:
    static inline Ref<ProAnalyticsRoad> INSTANCE;

    Ref<ProAnalyticsRoadSettings> _settings;

    static void StartRecord(Ref<Object> obj);
    void StartRecordRoute(Ref<Object> obj);
    void SendPlayerData() {}
    Sequence UploadPlayerData();

private:
    struct SerializableList {
        std::vector<glm::ivec3> pos;

        std::string ToJson() const;
    };

    // The recorder that started last is the one StartRecord uses.
    void OnStart() override { INSTANCE = this; }
    void TakeSample();
    void WriteFile() const;

    // Set by the first recording and not cleared, which is why there is only one for each
    // recorder.
    bool _isRecord = false;
    SerializableList _positions;
    Ref<Object> _objTransform;
    // Goes up with each entry added to _positions.
    int _count = 0;
};

}  // namespace kerb
