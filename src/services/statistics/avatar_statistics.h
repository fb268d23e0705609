// What the analytics server hears when the driver is dressed.
#pragma once

#include <string>
#include <vector>

#include "platform/time/sequence.h"

namespace kerb {

class PlayerCustomisePrefs;
class PlayerCustomiseSettings;

/// Posts the driver's look as a record.
Sequence UploadAvatar(Component& sender, const PlayerCustomisePrefs& prefs);
/// The older way: a field for each choice, up to the left hand.
Sequence UploadAvatarForm(Component& sender, const PlayerCustomisePrefs& prefs);

/// Posts how many things of each slot and gender have been unlocked since it started.
class PlayerCustomiseStatistic : public Component {
public:
    Ref<PlayerCustomisePrefs> prefs;
    Ref<PlayerCustomiseSettings> settings;
    std::vector<std::string> elementsName;  ///< the word of each slot in which things can be unlocked

    Sequence UploadJson();
    void SendUnlockData() { UploadJson(); }

private:
    struct Count {
        std::string member;
        int unlocked = 0;
    };
    using UnlockedElements = std::vector<Count>;

    void OnCreate() override;
    void OnStart() override;
    UnlockedElements CountUnlocked() const;

    UnlockedElements _startElements;
};

}  // namespace kerb
