// The driver's model, and what dresses it in the player's choices.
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
    void DestroyOld(Element e);
    /// False when that leaves the first choice in every slot.
    bool DressAsMyPlayer();

    Sequence fetching;
};

/// "TOP", "HAND_ITEMS_R".
std::string_view NameOf(PlayerCustomise::Element e);

class PlayerManagerData : public Component {
public:
    Ref<Object> _womanPrefab;
    Ref<Object> _manPrefab;
};

/// Keeps one driver model at a time.
class PlayerManager : public Component {
public:
    Ref<PlayerManagerData> _data;

    void CreatePlayer(bool isMale, Ref<Object> parent, Vec3 position, Quat rotation, Vec3 scale);
    void DestroyPlayer();
    Ref<Object> Player() const { return _player; }

private:
    Ref<Object> _player;
};

}  // namespace kerb
