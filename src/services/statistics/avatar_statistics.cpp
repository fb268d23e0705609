/*
 * Turns the driver's choices, and the things unlocked for the driver, into messages for the
 * analytics server. One table of slots drives them all, giving each message its own names for the
 * same slots. The look is sent as it stands, while unlocked things are sent as a difference:
 * OnStart takes the first count, and UploadJson counts again and subtracts. OnStart must therefore
 * have run before UploadJson.
 */
#include "services/statistics/avatar_statistics.h"

#include "opening/avatar_choices.h"
#include "platform/core.h"
#include "platform/device/application.h"
#include "services/statistics/launch_statistics.h"
#include "services/statistics/upload.h"

namespace kerb {
namespace {

/// What the server calls a slot, in each of its three messages.
struct WornSlot {
    // Also the index into kAvatarSlotWords and the settings' kCounts.
    int slot;
    const char* inAvatar;
    const char* inElements;  ///< followed by the gender
    // Null for a slot that the older form leaves out.
    const char* inOlderForm;
    bool isForMenOnly = false;
};

// clang-format off
constexpr WornSlot kWornSlots[] = {
    {1,  "top",        "top",        "top"},
    {2,  "bottom",     "bottom",     "bottom"},
    {3,  "shoes",      "shoes",      "shoes"},
    {4,  "hair",       "hair",       "hair"},
    {5,  "beard",      "beard",      "beard", true},
    {6,  "hat",        "hat",        "hat"},
    {7,  "glasses",    "glasses",    "glasses"},
    {8,  "watch",      "watch",      "watch"},
    {9,  "hand_left",  "handLeft",   "hand"},
    {10, "hand_right", "handRight",  nullptr},
    {11, "headphones", "headphones", nullptr},
};
// clang-format on

/// The server counts from 1.
int NumberOfChoice(const PlayerCustomisePrefs& prefs, int slot) {
    // Capped before the 1 is added, so that the largest int stays as it is instead of overflowing;
    // a choice of 0 is sent as 1.
    return std::min(prefs.Idp(slot), std::numeric_limits<int>::max() - 1) + 1;
}

JsonRecord RecordAbout(const PlayerCustomisePrefs& prefs) {
    return RecordFromThisBuild()
        .Add("runCount", ProRunStatistic::RunCount())
        .Add("gender", prefs.Gender())
        .Add("skin", prefs.Skin());
}

JsonRecord CustomPlayerData(const PlayerCustomisePrefs& prefs) {
    JsonRecord player = RecordAbout(prefs);
    for (const WornSlot& worn : kWornSlots) player.Add(worn.inAvatar, NumberOfChoice(prefs, worn.slot));
    return player;
}

}  // namespace

Sequence UploadAvatar(Component& sender, const PlayerCustomisePrefs& prefs) {
    // The record is built before this returns, so the upload does not read `prefs` while it waits.
    return UploadRecord(sender, PlayerCustomiseSettings::analyticsURL(), "player", CustomPlayerData(prefs),
                        kPlayerDataLog);
}

Sequence UploadAvatarForm(Component& sender, const PlayerCustomisePrefs& prefs) {
    HttpFields form = {{"gender", prefs.Gender()}, {"skin", prefs.Skin()}};
    for (const WornSlot& worn : kWornSlots) {
        if (worn.inOlderForm)
            form.emplace_back(worn.inOlderForm, std::to_string(NumberOfChoice(prefs, worn.slot)));
    }
    form.emplace_back("app", Application::identifier);
    return Upload(sender, PlayerCustomiseSettings::analyticsURL(), std::move(form), kPlayerDataLog);
}

void PlayerCustomiseStatistic::OnCreate() {
    for (const WornSlot& worn : kWornSlots) elementsName.emplace_back(kAvatarSlotWords[worn.slot]);
}

void PlayerCustomiseStatistic::OnStart() {
    Log("UnlockedElements Start");
    _startElements = CountUnlocked();
    JsonRecord snapshot;
    for (const Count& count : _startElements) snapshot.Add(count.member, count.unlocked);
    Log("UnlockedElements {}", snapshot.ToJson());
}

Sequence PlayerCustomiseStatistic::UploadJson() {
    Log("UnlockedElements UploadJson");
    JsonRecord elements = RecordAbout(*prefs);
    const UnlockedElements now = CountUnlocked();
    // Both lists come from CountUnlocked, which visits genders and slots in a fixed order, so
    // equal places mean the same member. With 10 unlocked at the start and 12 now, 2 is sent. The
    // first count is not renewed, so a later upload again covers everything since the start.
    for (size_t i = 0; i < now.size(); ++i)
        elements.Add(now[i].member, now[i].unlocked - _startElements.at(i).unlocked);
    Log("UnlockedElements {}", elements.ToJson());
    return UploadRecord(*this, settings->elementsURL(), "elements", elements,
                        {"Upload Elements Data upload complete! ", kPlayerDataLog.error});
}

PlayerCustomiseStatistic::UnlockedElements PlayerCustomiseStatistic::CountUnlocked() const {
    UnlockedElements counts;
    for (const bool male : {true, false}) {
        for (const WornSlot& worn : kWornSlots) {
            // Leaves 21 counts: 11 slots for men and 10 for women.
            if (worn.isForMenOnly && !male) continue;
            // The reference is taken anew for each slot, because the next emplace_back may move
            // the counts in memory.
            Count& count = counts.emplace_back(std::string(worn.inElements) + (male ? "Male" : "Female"));
            for (int id = 0; id < settings->kCounts[worn.slot]; ++id) {
                if (!prefs->ElementIsLock(kAvatarSlotWords[worn.slot], id, male)) ++count.unlocked;
            }
        }
    }
    return counts;
}

}  // namespace kerb
