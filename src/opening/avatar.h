// What dresses the driver's model in the player's choices.
#pragma once

#include <string>
#include <vector>

#include "opening/avatar_choices.h"
#include "platform/render/material.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/time/sequence.h"

namespace kerb {

class PlayerCustomiseStatistic;
class StartScene;

/// The driver's materials, and the tables of accessories. Entry 0 of a table stands for none.
class PlayerCustomiseData : public Component {
public:
    /// An accessory and its pose on its bone.
    struct PlayerCustomiseObjectSettings {
        std::string name;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        Ref<Object> model;
    };
    using Entry = PlayerCustomiseObjectSettings;
    struct Table : std::vector<Entry> {
        Table() : vector(3) {}
        /// Without a model for an id outside the table.
        Entry ById(int id) const {
            return id >= 0 && id < std::ssize(*this) ? at(static_cast<size_t>(id)) : Entry{};
        }
    };

    Ref<Object> _player;
    /// Each has a layer for the skin and for each of the five body slots, in the order of the slots.
    MaterialPtr _maleMaterial, _famaleMaterial;
    Table _hatMale, _hatFamale;
    Table _glassesMale, _glassesFamale;
    Table _watchMale, _watchFamale;
    Table _handItemsMale, _handItemsFamale;
    Table _handItemsRMale, _handItemsRFamale;
    Table _headphoneItemsMale, _headphoneItemsFamale;

    Ref<Object> Player() const { return _player; }
    void SetPlayer(Ref<Object> player) { _player = player; }
    const MaterialPtr& MaleMaterial() const { return _maleMaterial; }
    const MaterialPtr& FamaleMaterial() const { return _famaleMaterial; }

    Entry GetHatById(int id, bool isMale) const { return (isMale ? _hatMale : _hatFamale).ById(id); }
    Entry GetGlassesById(int id, bool isMale) const {
        return (isMale ? _glassesMale : _glassesFamale).ById(id);
    }
    Entry GetWatchById(int id, bool isMale) const { return (isMale ? _watchMale : _watchFamale).ById(id); }
    Entry GetHandItemById(int id, bool isMale) const {
        return (isMale ? _handItemsMale : _handItemsFamale).ById(id);
    }
    Entry GetHandItemRById(int id, bool isMale) const {
        return (isMale ? _handItemsRMale : _handItemsRFamale).ById(id);
    }
    Entry GetHeadphoneItemById(int id, bool isMale) const {
        return (isMale ? _headphoneItemsMale : _headphoneItemsFamale).ById(id);
    }

    /// For editing: gives each of the woman's first sixteen right-hand items the pose of the first of its
    /// four.
    void CloneModels();
};

class PlayerCustomise : public Component {
public:
    /// The values are the slots of PlayerCustomisePrefs.
    enum class Element {
        TOP = 1,
        BOTTOM,
        SHOES,
        HAIR,
        BEARD,
        HAT,
        GLASSES,
        WATCH,
        HAND_ITEMS,
        HAND_ITEMS_R,
        HEADPHONES
    };

    static inline Ref<PlayerCustomise> INSTANCE;

    Ref<PlayerCustomiseSettings> settings;
    Ref<PlayerCustomiseData> _data;
    Ref<PlayerCustomisePrefs> prefs;
    Ref<PlayerCustomiseStatistic> _statistic;
    Ref<StartScene> _startScene;
    /// For what the material cannot show: the cut of hair and clothes, and how an arm holds its item.
    Event<> lookChanged;

    /// Takes over a new model and dresses it.
    void SetPlayer(Ref<Object> player);
    const MaterialPtr& PlayerMaterial() const;
    void SetPlayerGenderMale() { SetGender(true); }
    void SetPlayerGenderFamale() { SetGender(false); }
    void SetSkinId(int idp);
    void SetPlayerRotation(Vec3 angle);

    /// These wrap round, also from an id that lies outside its slot. Nothing is stored.
    void ShowNextOutfitElement(Element e) { Step(e, 1); }
    void ShowPreviousOutfitElement(Element e) { Step(e, -1); }

    // The same for one slot each

    void ShowNextTopElement() { Step(Element::TOP, 1); }
    void ShowNextBottomElement() { Step(Element::BOTTOM, 1); }
    void ShowNextShoesElement() { Step(Element::SHOES, 1); }
    void ShowNextHairElement() { Step(Element::HAIR, 1); }
    void ShowNextBeardElement() { Step(Element::BEARD, 1); }
    void ShowNextHatElement() { Step(Element::HAT, 1); }
    void ShowNextGlassesElement() { Step(Element::GLASSES, 1); }
    void ShowNextWatchElement() { Step(Element::WATCH, 1); }
    void ShowNextHandItemsElement() { Step(Element::HAND_ITEMS, 1); }
    void ShowNextHandItemsRElement() { Step(Element::HAND_ITEMS_R, 1); }
    void ShowNextHeadphonesItemsElement() { Step(Element::HEADPHONES, 1); }

    void ShowPreviousTopElement() { Step(Element::TOP, -1); }
    void ShowPreviousBottomElement() { Step(Element::BOTTOM, -1); }
    void ShowPreviousShoesElement() { Step(Element::SHOES, -1); }
    void ShowPreviousHairElement() { Step(Element::HAIR, -1); }
    void ShowPreviousBeardElement() { Step(Element::BEARD, -1); }
    void ShowPreviousHatElement() { Step(Element::HAT, -1); }
    void ShowPreviousGlassesElement() { Step(Element::GLASSES, -1); }
    void ShowPreviousWatchElement() { Step(Element::WATCH, -1); }
    void ShowPreviousHandItemsElement() { Step(Element::HAND_ITEMS, -1); }
    void ShowPreviousHandItemsRElement() { Step(Element::HAND_ITEMS_R, -1); }
    void ShowPreviousHeadphonesItemsElement() { Step(Element::HEADPHONES, -1); }

    // Locks, and what the model shows

    bool OutfitElementIsLock(Element e) const;
    void OutfitElementUnlock(Element e);

    /// The id of a slot as it is shown: the first, where the stored one lies outside the slot.
    int ShownId(int slot) const;
    /// The accessory that the model has in a slot now, if any.
    Ref<Object> Worn(Element e) const;

    void UpdateMaterialSettings();
    void Update3dElements();
    void UpdateHat() { UpdateAccessory(Element::HAT); }
    void UpdateGlasses() { UpdateAccessory(Element::GLASSES); }
    void UpdateWatch() { UpdateAccessory(Element::WATCH); }
    void UpdateHandItems() { UpdateAccessory(Element::HAND_ITEMS); }
    void UpdateHandItemsR() { UpdateAccessory(Element::HAND_ITEMS_R); }
    void UpdateHeadphonesItems() { UpdateAccessory(Element::HEADPHONES); }
    /// Each removes its accessory from `bone`, if one hangs there.
    static void DestroyOldHat(Ref<Object> bone) { DestroyOld(Element::HAT, bone); }
    static void DestroyOldGlasses(Ref<Object> bone) { DestroyOld(Element::GLASSES, bone); }
    static void DestroyOldWatch(Ref<Object> bone) { DestroyOld(Element::WATCH, bone); }
    static void DestroyOldHandItems(Ref<Object> bone) { DestroyOld(Element::HAND_ITEMS, bone); }
    static void DestroyOldHeadphonesItems(Ref<Object> bone) { DestroyOld(Element::HEADPHONES, bone); }
    /// In the car the driver only empties the hands. The ids stay.
    void DestroyAll3dElements(bool inCar);
    static void DestroyAllElements(bool inCar) { INSTANCE->DestroyAll3dElements(inCar); }

    void SendPlayerData();
    Sequence UploadPlayerDataJson();
    Sequence UploadPlayerData();

    // For developers: the drivers that players have uploaded

    struct MyPlayer {
        std::string id, time, gender, skin;
        std::array<int, kAvatarSlotCount - 1> ids{};  ///< from the top to the headphones, counted from 1
    };

    int myPlayerId = 0;  ///< the last id asked for
    int myPlayerEndId = 0;
    MyPlayer _myPlayer;

    /// Shows and photographs each driver after `myPlayerId`, until the last or a failure.
    void GetPlayer();
    Sequence GetPlayerData();

private:
    void OnCreate() override { INSTANCE = this; }

    void SetGender(bool isMale);
    void Step(Element e, int by);
    void UpdateAccessory(Element e);
    /// Empty without a model, or where it lacks that slot's bone.
    Ref<Object> BoneOf(Element e) const;
    static void DestroyOld(Element e, Ref<Object> bone);
    /// False when that leaves the first choice in every slot.
    bool DressAsMyPlayer();

    Sequence fetching;
};

/// "TOP", "HAND_ITEMS_R".
std::string_view NameOf(PlayerCustomise::Element e);

}  // namespace kerb
