/*
 * Keeps the driver's gender, slot ids and locks in Store, under keys built from the slot's word
 * and the gender. OnCreate loads both genders' ids into members, which the getters then read.
 * Gender and skin go back to Store as they are set, while the ids of worn items wait for
 * SaveSettings. Locks have no member, so each query and unlock goes straight to Store.
 */
#include "opening/avatar_choices.h"

#include <fmt/core.h>

#include "platform/store/store.h"
#include "services/servers.h"

namespace kerb {
namespace {

constexpr std::string_view kGenderKey = "IsMale";

// Slot 2 gives "BottomMaleIdp" or "BottomFamaleIdp". The spelling is part of the stored key, so
// changing it would orphan saved ids.
std::string IdKey(int slot, bool male) {
    return fmt::format("{}{}Idp", kAvatarSlotWords[slot], male ? "Male" : "Famale");
}

std::string LockKey(std::string_view name, int id, bool male) {
    return fmt::format("{}{}Lock_{}", name, male ? "Male" : "Famale", id);
}

}  // namespace

std::string PlayerCustomiseSettings::analyticsURL() { return AnalyticsAddress("/analytics/v2/splayer.php"); }

std::string PlayerCustomiseSettings::elementsURL() { return AnalyticsAddress("/analytics/v2/selements.php"); }

// Slot 0 is passed over, so no lock is written for the skin.
void PlayerCustomisePrefs::OnCreate() {
    LoadSettings();
    // The first of everything that is worn is free.
    for (int slot = 1; slot < kAvatarSlotCount; ++slot) {
        for (const bool male : {true, false}) Store::SetBool(LockKey(kAvatarSlotWords[slot], 0, male), false);
    }
}

void PlayerCustomisePrefs::LoadSettings() {
    _isMale = Store::GetBool(kGenderKey, true);
    for (int slot = 0; slot < kAvatarSlotCount; ++slot) {
        maleIds[slot] = Store::GetInt(IdKey(slot, true));
        famaleIds[slot] = Store::GetInt(IdKey(slot, false));
    }
}

void PlayerCustomisePrefs::SaveSettings() const {
    Store::SetBool(kGenderKey, _isMale);
    for (int slot = 0; slot < kAvatarSlotCount; ++slot) {
        Store::SetInt(IdKey(slot, true), maleIds[slot]);
        Store::SetInt(IdKey(slot, false), famaleIds[slot]);
    }
}

void PlayerCustomisePrefs::SetIsMale(bool isMale) {
    _isMale = isMale;
    Store::SetBool(kGenderKey, isMale);
}

void PlayerCustomisePrefs::SetSkinIdp(int id) {
    SetIdp(0, id);
    Store::SetInt(IdKey(0, _isMale), id);
}

// Ids outside the table fall back to index 0, so both -1 and 4 give "Europe".
std::string PlayerCustomisePrefs::Skin() const {
    return std::string(
        kAvatarSkinNames[SkinIdp() > 0 && SkinIdp() < std::ssize(kAvatarSkinNames) ? SkinIdp() : 0]);
}

// An element with nothing stored counts as locked.
bool PlayerCustomisePrefs::ElementIsLock(std::string_view name, int id, bool male) {
    return Store::GetBool(LockKey(name, id, male), true);
}

void PlayerCustomisePrefs::ElementUnlock(std::string_view name, int id) const {
    Store::SetBool(LockKey(name, id, _isMale), false);
}

}  // namespace kerb
