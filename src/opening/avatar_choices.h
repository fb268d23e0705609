// What there is to choose for the driver, and what the player has chosen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kerb {

/// The skin is slot 0. The eleven that are worn follow, from the top to the headphones.
inline constexpr int kAvatarSlotCount = 12;
/// What each slot is called in the stored keys.
inline constexpr std::array<std::string_view, kAvatarSlotCount> kAvatarSlotWords = {
    "Skin", "Top",     "Bottom", "Shoes",     "Hair",       "Beard",
    "Hat",  "Glasses", "Watch",  "HandItems", "HandItemsR", "HeadphonesItems"};

inline constexpr std::array<std::string_view, 4> kAvatarSkinNames = {"Europe", "America", "Africa", "Asia"};

class PlayerCustomiseSettings : public Component {
public:
    static constexpr float skinTextureSize = 2;  ///< cells along a side of the atlas, as is the next
    static constexpr float outfitTextureSize = 4;
    static constexpr int skinCount = 4;
    static constexpr int topCount = 16;
    static constexpr int bottomCount = 16;
    static constexpr int shoesCount = 16;
    static constexpr int hairCount = 16;
    static constexpr int beardCount = 16;
    static constexpr int hatCount = 17;
    static constexpr int glassesCount = 5;
    static constexpr int watchCount = 14;
    static constexpr int handItemsCount = 26;
    static constexpr int handItemsRCount = 26;
    static constexpr int headphonesItemsCount = 7;
    /// The same by slot.
    static constexpr std::array<int, kAvatarSlotCount> kCounts = {
        skinCount, topCount,     bottomCount, shoesCount,     hairCount,       beardCount,
        hatCount,  glassesCount, watchCount,  handItemsCount, handItemsRCount, headphonesItemsCount};

    static std::string analyticsURL();
    static std::string elementsURL();
};

/// The driver's gender, an id for each slot of either gender, and the locks. Ids are taken as they are
/// stored, and so may lie outside their slot's count.
class PlayerCustomisePrefs : public Component {
public:
    void LoadSettings();
    void SaveSettings() const;

    bool IsMale() const { return _isMale; }
    /// Stored at once.
    void SetIsMale(bool isMale);
    std::string Gender() const { return _isMale ? "Male" : "Famale"; }

    // The rest is about the current gender, unless it is given another.

    int SkinIdp() const { return Idp(0); }
    /// Stored at once.
    void SetSkinIdp(int id);
    std::string Skin() const;

    int Idp(int slot) const { return (_isMale ? maleIds : famaleIds).at(slot); }
    /// Stored by the next SaveSettings().
    void SetIdp(int slot, int id) { (_isMale ? maleIds : famaleIds).at(slot) = id; }

    int TopIdp() const { return Idp(1); }
    int BottomIdp() const { return Idp(2); }
    int ShoesIdp() const { return Idp(3); }
    int HairIdp() const { return Idp(4); }
    int BeardIdp() const { return Idp(5); }
    int HatIdp() const { return Idp(6); }
    int GlassesIdp() const { return Idp(7); }
    int WatchIdp() const { return Idp(8); }
    int HandItemsIdp() const { return Idp(9); }
    int HandItemsRIdp() const { return Idp(10); }
    int HeadphonesItemsIdp() const { return Idp(11); }

    void SetTopIdp(int id) { SetIdp(1, id); }
    void SetBottomIdp(int id) { SetIdp(2, id); }
    void SetShoesIdp(int id) { SetIdp(3, id); }
    void SetHairIdp(int id) { SetIdp(4, id); }
    void SetBeardIdp(int id) { SetIdp(5, id); }
    void SetHatIdp(int id) { SetIdp(6, id); }
    void SetGlassesIdp(int id) { SetIdp(7, id); }
    void SetWatchIdp(int id) { SetIdp(8, id); }
    void SetHandItemsIdp(int id) { SetIdp(9, id); }
    void SetHandItemsRIdp(int id) { SetIdp(10, id); }
    void SetHeadphonesItemsIdp(int id) { SetIdp(11, id); }

    /// `name` is the slot's word.
    bool ElementIsLock(std::string_view name, int id) const { return ElementIsLock(name, id, _isMale); }
    static bool ElementIsLock(std::string_view name, int id, bool male);
    void ElementUnlock(std::string_view name, int id) const;

private:
    void OnCreate() override;

    bool _isMale = true;
    std::array<int, kAvatarSlotCount> maleIds{};
    std::array<int, kAvatarSlotCount> famaleIds{};
};

}  // namespace kerb
