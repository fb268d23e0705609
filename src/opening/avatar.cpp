/*
 * Applies the stored choices to the driver's model in two ways. Skin and body slots are cells of a
 * texture atlas, chosen by shifting the offsets of material layers, while accessories are copies
 * of models hung on bones. Stepping through a slot changes the id in the preferences first and
 * then rebuilds what depends on it. Listeners of `lookChanged` are told once the new state is in
 * place.
 */
#include "opening/avatar.h"

#include "platform/core.h"
#include "platform/render/mesh_renderer.h"
#include "services/statistics/avatar_statistics.h"

namespace kerb {
namespace {

using Element = PlayerCustomise::Element;
using Data = PlayerCustomiseData;
using Counts = PlayerCustomiseSettings;

constexpr std::string_view kHeadBone = "Bone001/Bone001 Spine/Bone001 Spine1/Bone001 Head";
constexpr std::string_view kLeftForearm =
    "Bone001/Bone001 Spine/Bone001 Spine1/Bone001 L UpperArm/Bone001 L Forearm";
constexpr std::string_view kRightForearm =
    "Bone001/Bone001 Spine/Bone001 Spine1/Bone001 R UpperArm/Bone001 R Forearm";

// What sets one accessory apart from another, so that one routine can handle them all. `lookUp`
// points to the table getter that takes the id and the gender.
struct AccessorySlot {
    Element element;
    std::string_view bone;
    const char* objectName;
    Data::Entry (Data::*lookUp)(int, bool) const;
};

// The order must follow Element from HAT on, because AccessorySlotOf finds an entry by position:
// HAT is 6 and gives 0, HEADPHONES is 11 and gives 5.
constexpr AccessorySlot kAccessorySlots[] = {
    {Element::HAT, kHeadBone, "Hat", &Data::GetHatById},
    {Element::GLASSES, kHeadBone, "Glasses", &Data::GetGlassesById},
    {Element::WATCH, kLeftForearm, "Watch", &Data::GetWatchById},
    {Element::HAND_ITEMS, kLeftForearm, "HandItem", &Data::GetHandItemById},
    {Element::HAND_ITEMS_R, kRightForearm, "HandItem", &Data::GetHandItemRById},
    {Element::HEADPHONES, kHeadBone, "HeadphoneItem", &Data::GetHeadphoneItemById},
};

/// The slots before the first accessory are layers of the material.
constexpr int kLayerCount = static_cast<int>(Element::HAT);

// Value 0, the skin's layer, is not a slot here.
bool IsSlot(Element e) { return e >= Element::TOP && e <= Element::HEADPHONES; }
// Valid only from HAT on. The index is not checked.
const AccessorySlot& AccessorySlotOf(Element e) { return kAccessorySlots[static_cast<int>(e) - kLayerCount]; }

// Several accessories share the head bone, so the name tells them apart. The two hand items share
// a name and differ by bone. Inactive children are passed over as already replaced.
Ref<Object> AccessoryOn(Ref<Object> bone, Element e) {
    if (!bone) return nullptr;
    for (const Ref<Object>& child : bone->Children()) {
        if (child->name == AccessorySlotOf(e).objectName && child->IsActiveSelf()) return child;
    }
    return nullptr;
}

/// The slot's word and current id; an empty word and 0 for what is no slot.
std::pair<std::string_view, int> LockOf(Element e, const PlayerCustomisePrefs& prefs) {
    if (!IsSlot(e)) return {"", 0};
    return {kAvatarSlotWords[static_cast<size_t>(e)], prefs.Idp(static_cast<int>(e))};
}

/// The lower left corner of a cell, counted row by row from the top left.
Vec2 AtlasCorner(int id, float grid) {
    // With a grid of 4, id 5 lies in row 1, column 1. Its corner is x = 0.25 and y = 1 - 0.25 -
    // 0.25 = 0.5, as y counts from the bottom.
    const float row = std::floor(static_cast<float>(id) / grid);
    return {(static_cast<float>(id) - row * grid) / grid, 1 - 1 / grid - row / grid};
}

}  // namespace

std::string_view NameOf(Element e) {
    constexpr std::string_view kNames[] = {"TOP",        "BOTTOM",       "SHOES",     "HAIR",
                                           "BEARD",      "HAT",          "GLASSES",   "WATCH",
                                           "HAND_ITEMS", "HAND_ITEMS_R", "HEADPHONES"};
    return IsSlot(e) ? kNames[static_cast<int>(e) - 1] : "";
}

void PlayerCustomiseData::CloneModels() {
    for (size_t id = 1; id <= 16 && id < _handItemsRFamale.size(); ++id) {
        // Finds the first id of the group of four: 5 to 8 all give 5, for instance 7 - 6 % 4.
        const Entry& first = _handItemsRFamale[id - (id - 1) % 4];
        Entry& entry = _handItemsRFamale[id];
        entry = {entry.name, first.position, first.rotation, first.scale, entry.model};
    }
}

void PlayerCustomise::SetPlayer(Ref<Object> player) {
    // The model has to be set first, since the accessories look for their bones under it.
    _data->SetPlayer(player);
    if (const auto skin = player->GetInChildren<SkinnedMeshRenderer>()) skin->materials = {PlayerMaterial()};
    UpdateMaterialSettings();
    Update3dElements();
}

const MaterialPtr& PlayerCustomise::PlayerMaterial() const {
    return prefs->IsMale() ? _data->MaleMaterial() : _data->FamaleMaterial();
}

void PlayerCustomise::SetGender(bool isMale) {
    // PlayerMaterial chooses by this preference, so it must change before the offsets are written.
    prefs->SetIsMale(isMale);
    UpdateMaterialSettings();
}

void PlayerCustomise::SetSkinId(int idp) {
    Log("SetSkinId: {}", idp);
    prefs->SetSkinIdp(idp);
    UpdateMaterialSettings();
}

void PlayerCustomise::SetPlayerRotation(Vec3 angle) {
    TweenLocalRotation(_data->Player(), angle, 0.5f).Ease(Ease::Linear);
}

void PlayerCustomise::Step(Element e, int by) {
    if (IsSlot(e)) {
        const int slot = static_cast<int>(e);
        const int count = Counts::kCounts[static_cast<size_t>(slot)];
        // An id outside the slot is shown as 0. Stepping forward from it lands on 0, and stepping
        // back on the last choice.
        const bool isWithin = prefs->Idp(slot) == ShownId(slot);
        // With 4 choices, 3 forward is (3 + 1 + 4) % 4 = 0, and 0 back is 3.
        prefs->SetIdp(slot, isWithin || by < 0 ? (ShownId(slot) + by + count) % count : 0);
        // Body slots need no more than the new offsets set below. An accessory needs a new object,
        // and gets it before `lookChanged` is raised.
        if (slot >= kLayerCount) UpdateAccessory(e);
    }
    UpdateMaterialSettings();
}

bool PlayerCustomise::OutfitElementIsLock(Element e) const {
    // Locks go by the stored id, which can differ from the one ShownId reports.
    const auto [name, id] = LockOf(e, *prefs);
    return prefs->ElementIsLock(name, id);
}

void PlayerCustomise::OutfitElementUnlock(Element e) {
    const auto [name, id] = LockOf(e, *prefs);
    prefs->ElementUnlock(name, id);
}

int PlayerCustomise::ShownId(int slot) const {
    const int id = prefs->Idp(slot);
    return id >= 0 && id < Counts::kCounts[static_cast<size_t>(slot)] ? id : 0;
}

Ref<Object> PlayerCustomise::Worn(Element e) const { return AccessoryOn(BoneOf(e), e); }

Ref<Object> PlayerCustomise::BoneOf(Element e) const {
    return _data->Player() ? _data->Player()->Find(AccessorySlotOf(e).bone) : nullptr;
}

void PlayerCustomise::UpdateMaterialSettings() {
    for (int slot = 0; slot < kLayerCount; ++slot) {
        // The skins have an atlas with a grid of its own.
        const float grid = slot == 0 ? Counts::skinTextureSize : Counts::outfitTextureSize;
        PlayerMaterial()->layers.at(static_cast<size_t>(slot)).uvOffset = AtlasCorner(ShownId(slot), grid);
    }
    lookChanged.Raise();
}

void PlayerCustomise::Update3dElements() {
    for (const AccessorySlot& slot : kAccessorySlots) UpdateAccessory(slot.element);
    lookChanged.Raise();
}

void PlayerCustomise::UpdateAccessory(Element e) {
    const AccessorySlot& slot = AccessorySlotOf(e);
    const Ref<Object> bone = BoneOf(e);
    if (!bone) return LogError("The driver has no bone {}", slot.bone);
    // The old accessory goes before the new id is looked at, so that choosing none leaves the bone
    // bare.
    DestroyOld(e, bone);

    // The id is taken as stored, not through ShownId: one outside the table finds an entry without
    // a model, and nothing is hung up.
    const int id = prefs->Idp(static_cast<int>(e));
    const Data::Entry entry = ((*_data).*slot.lookUp)(id, prefs->IsMale());
    if (id <= 0 || !entry.model) return;
    const Ref<Object> accessory = Copy(entry.model, bone);
    accessory->name = slot.objectName;
    // The pose is relative to the bone, so it is set once the copy hangs there.
    accessory->SetLocalPosition(entry.position);
    accessory->SetLocalRotation(entry.rotation);
    accessory->SetLocalScale(entry.scale);
    accessory->SetActive(true);
}

void PlayerCustomise::DestroyOld(Element e, Ref<Object> bone) {
    const Ref<Object> old = AccessoryOn(bone, e);
    // It lingers until the frame ends, and must not be taken for the one that replaces it.
    if (old) old->SetActive(false);
    Destroy(old);
}

void PlayerCustomise::DestroyAll3dElements(bool inCar) {
    for (const AccessorySlot& slot : kAccessorySlots) {
        // With `inCar` set, hat, glasses, watch and headphones stay on.
        if (!inCar || slot.element == Element::HAND_ITEMS || slot.element == Element::HAND_ITEMS_R)
            DestroyOld(slot.element, BoneOf(slot.element));
    }
    lookChanged.Raise();
}

void PlayerCustomise::SendPlayerData() {
    _statistic->UploadJson();
    UploadPlayerDataJson();
}

Sequence PlayerCustomise::UploadPlayerDataJson() { return UploadAvatar(*this, *prefs); }

Sequence PlayerCustomise::UploadPlayerData() { return UploadAvatarForm(*this, *prefs); }

}  // namespace kerb
