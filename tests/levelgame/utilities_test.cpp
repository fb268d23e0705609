#include "content/models/kit/mesh_builder.h"
#include "levelgame/utilities/scene_fade.h"
#include "levelgame/utilities/showpieces.h"
#include "levelgame/utilities/tree_creator.h"
#include "platform/render/camera.h"
#include "support/play.h"

namespace kerb {
namespace {

Ref<Object> AddBox(Vec3 position) {
    return MeshBuilder().Box(kZero, kOne).AddTo(NewObject("Stand"), "Box", position);
}

TEST(LevelUtilities, TheFadeIsBlackHalfWayAndClearAtTheEnd) {
    const Ref<SceneFadeInOut> fade = NewObject("Fade")->Add<SceneFadeInOut>();
    PlayFrames();
    fade->FadeInFadeOut();
    Play(0.5f);
    EXPECT_NEAR(fade->alpha, 1, 0.05f);
    Play(0.6f);
    EXPECT_EQ(fade->alpha, 0);
}

TEST(LevelUtilities, TheGalleryChangesOnePaintAtATime) {
    const Ref<Galery> gallery = NewObject("Gallery")->Add<Galery>();
    gallery->carObj = gallery->carBodyObj = AddBox({1, 0, 0});
    gallery->texture3 = Texture::FromBitmap(Bitmap(1, 1, kBlack));
    PlayFrames();
    gallery->ShowPreview();
    gallery->ShowPreview();
    Play(1.2f);
    EXPECT_EQ(gallery->carBodyMaterial->texture, gallery->texture3);
    EXPECT_TRUE(IsNear(gallery->carObj->Position(), {1, 0, 0}));
    EXPECT_FALSE(gallery->carLock);
}

TEST(LevelUtilities, AMoverRestsOutOfSight) {
    NewObject("Camera")->Add<Camera>();
    const Ref<Object> ahead = AddBox({0, 0, 20});
    const Ref<Object> behind = AddBox({0, 0, -20});
    for (const Ref<Object>& box : {ahead, behind}) {
        box->Add<Move>()->speed = kUp;
        SendMessage(box, {.name = "ActiveAnimation"});
    }
    Play(1);
    EXPECT_NEAR(ahead->Position().y, 1, 0.05f);
    EXPECT_EQ(behind->Position().y, 0);
}

TEST(LevelUtilities, APoolThatIsTooSmallFollowsTheCar) {
    const Ref<Object> land = NewObject("Land");
    const Ref<TreeCreator> planter = land->Add<TreeCreator>();
    planter->car = NewObject("Car", {500, 0, 0});
    planter->ter = land->Add<TreeTerrain>();
    planter->ter->size = {500, 0, 0};
    planter->ter->trees = {{1, {0.1f, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 0, 0}}, {9, {1, 0, 0}}};
    for (TreeCreator::Pool& pool : planter->pools) pool = {land->AddChild("Pool"), {nullptr, nullptr}};
    const Ref<Object> tree = planter->pools[1].root->AddChild("Tree");
    PlayFrames();
    EXPECT_TRUE(IsNear(tree->Position(), {50, 0, 0}));
    planter->FixedUpdate2();
    EXPECT_TRUE(IsNear(tree->Position(), {500, 0, 0}));
}

}  // namespace
}  // namespace kerb
