#include "opening/avatar.h"

#include "content/models/people/driver.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/store.h"
#include "support/play.h"

namespace kerb {
namespace {

using Element = PlayerCustomise::Element;

struct FittingRoom {
    Ref<Object> room = NewObject("Room");
    Ref<PlayerCustomise> avatar = room->Add<PlayerCustomise>();
    Ref<PlayerCustomisePrefs> prefs = avatar->prefs = room->Add<PlayerCustomisePrefs>();
    Ref<Object> driver = Copy(DriverTemplate(Sex::Man), room);

    FittingRoom() {
        avatar->_data = room->Add<PlayerCustomiseData>();
        StockWardrobe(*avatar->_data);
        AddTailor(avatar, nullptr);
        avatar->SetPlayer(driver);
    }

    int Id(Element e) const { return prefs->Idp(static_cast<int>(e)); }
    Vec2 Cell(Element e) const { return avatar->PlayerMaterial()->layers[static_cast<size_t>(e)].uvOffset; }
};

TEST(Avatar, EverySlotStepsThroughAllItsDesignsAndWrapsBothWays) {
    FittingRoom fitting;
    const size_t bare = fitting.driver->GetAllInChildren<MeshRenderer>().size();
    for (int slot = 1; slot < kAvatarSlotCount; ++slot) {
        const auto e = static_cast<Element>(slot);
        const int count = PlayerCustomiseSettings::kCounts[static_cast<size_t>(slot)];
        for (int step = 1; step <= count; ++step) {
            fitting.avatar->ShowNextOutfitElement(e);
            ASSERT_EQ(fitting.Id(e), step % count) << NameOf(e);
            const size_t worn = e >= Element::HAT && step < count ? 1 : 0;
            EXPECT_EQ(fitting.driver->GetAllInChildren<MeshRenderer>().size(), bare + worn)
                << NameOf(e) << step;
        }
    }
    fitting.avatar->ShowPreviousOutfitElement(Element::SHOES);
    EXPECT_EQ(fitting.Cell(Element::SHOES), Vec2(0.75f, 0));
    EXPECT_EQ(fitting.Cell(Element::TOP), Vec2(0, 0.75f));
    EXPECT_EQ(Store::GetInt("ShoesMaleIdp"), 0);

    fitting.avatar->SetPlayerGenderFamale();
    EXPECT_EQ(fitting.Cell(Element::SHOES), Vec2(0, 0.75f));
}

TEST(Avatar, AStoredIdOutsideItsTableShowsNoAccessoryAndStillWraps) {
    Store::SetInt("HatMaleIdp", 99);
    Store::SetInt("WatchMaleIdp", -7);
    Store::SetInt("TopMaleIdp", std::numeric_limits<int>::max());
    FittingRoom fitting;
    EXPECT_FALSE(fitting.avatar->Worn(Element::HAT) || fitting.avatar->Worn(Element::WATCH));
    EXPECT_EQ(fitting.Cell(Element::TOP), Vec2(0, 0.75f));

    fitting.avatar->ShowNextOutfitElement(Element::TOP);
    fitting.avatar->ShowPreviousOutfitElement(Element::WATCH);
    EXPECT_EQ(fitting.Id(Element::TOP), 0);
    EXPECT_EQ(fitting.Id(Element::WATCH), 13);
}

TEST(Avatar, InTheCarOnlyTheHandsAreEmptiedAndAMissingBoneIsSkipped) {
    FittingRoom fitting;
    for (const Element e : {Element::HAT, Element::WATCH, Element::HAND_ITEMS, Element::HAND_ITEMS_R})
        fitting.avatar->ShowNextOutfitElement(e);
    PlayerCustomise::DestroyAllElements(true);
    EXPECT_TRUE(fitting.avatar->Worn(Element::HAT) && fitting.avatar->Worn(Element::WATCH));
    EXPECT_FALSE(fitting.avatar->Worn(Element::HAND_ITEMS) || fitting.avatar->Worn(Element::HAND_ITEMS_R));

    const LogRecorder log;
    fitting.driver->FindDeep("Bone001 R Forearm")->name = "Stump";
    fitting.avatar->Update3dElements();
    EXPECT_EQ(log.Count("no bone"), 1);
    EXPECT_TRUE(fitting.avatar->Worn(Element::HAND_ITEMS));
}

}  // namespace
}  // namespace kerb
