/*
 * Checks the renderer by its pixels and its counts. A scene is built in front of a small offscreen
 * camera, frames are played and drawn, and the captured picture is compared with the colours
 * expected at chosen points. Tests written for any mesh run twice, once with fixed scenery and
 * once with free objects. Others read the cost of the last frame to see what was left out, or
 * count how often a picture was painted. Most colours are unlit, so that they can be compared
 * exactly.
 */
#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "platform/render/batch_2d.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/gl/context.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/fault.h"
#include "platform/scene/resources.h"
#include "platform/ui/pen.h"
#include "support/play.h"

namespace kerb {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
// Turns a square that faces -z to lie flat and face the sky.
constexpr Vec3 kFacingUp{90, 0, 0};

MaterialPtr Unlit(Color color) { return MakeMaterial({.color = color, .shading = Shading::Unlit}); }

/// A square that faces -z.
MeshPtr Square(float side) {
    Mesh mesh;
    // Corner (0, 1) of a square of side 4 lands at (-2, 2), so v grows upwards; the corners run
    // clockwise as seen from the front.
    for (const Vec2 uv : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        mesh.vertices.push_back({Vec3((uv - 0.5f) * side, 0), -kForward, uv});
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return MakeMesh(std::move(mesh));
}

Ref<MeshRenderer> AddSquare(Vec3 position, Vec3 euler, float side, MaterialPtr material, bool isStatic) {
    const Ref<Object> object = NewObject("Square", position, euler);
    // Set before the renderer is added, so that the renderer starts out on an object whose kind is
    // settled.
    object->isStatic = isStatic;
    return object->Add<MeshRenderer>(Square(side), std::move(material));
}

/// A small offscreen picture, and a camera at the origin that looks into the dark.
class Picture : public testing::Test {
protected:
    // The members are made before this body runs, so the size is set on an open window. At 160 x
    // 120 a point straight ahead shows at about (80, 60).
    Picture() {
        Screen::SetSize(160, 120);
        camera->backdrop = Backdrop::Color;
    }

    /// The colour of the next frame where that point of the world shows.
    Pixel Seen(Vec3 point) {
        PlayFrames(2);
        Renderer::DrawFrame();
        const Vec3 at = camera->WorldToScreen(point);
        // Screen points count their height from the bottom and bitmap rows from the top, so a
        // height of 60 is read from row 120 - 1 - 60 = 59.
        return Renderer::Capture().At(static_cast<int>(at.x), Screen::Height() - 1 - static_cast<int>(at.y));
    }

    // Declared before the camera, so it opens first and closes last.
    Window window{{.isOffscreen = true}};
    Ref<Camera> camera = NewObject("Camera")->Add<Camera>();
};

/// What must hold for merged scenery and for meshes that are drawn by themselves alike.
class AnyMesh : public Picture, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(StaticOrNot, AnyMesh, testing::Bool());

TEST_P(AnyMesh, ShowsItsFrontWithTheTextureUpright) {
    Bitmap bitmap(2, 2, kGreen);
    // The red texel is the top left one, which on a square of side 4 covers the quarter around
    // (-1, 1).
    bitmap.At(0, 0) = ToPixel(kRed);
    const MaterialPtr material = Unlit(kWhite);
    material->texture = Texture::FromBitmap(bitmap, {.filter = Filter::Nearest});
    AddSquare({0, 0, 10}, kZero, 4, material, GetParam());
    // This square has its back to the camera, so black must show in its place.
    AddSquare({5, 0, 10}, {0, 180, 0}, 2, material, GetParam());

    EXPECT_EQ(Seen({-1, 1, 10}), ToPixel(kRed));
    EXPECT_EQ(Seen({-1, -1, 10}), ToPixel(kGreen));
    EXPECT_EQ(Seen({1, 1, 10}), ToPixel(kGreen));
    EXPECT_EQ(Seen({5, 0, 10}), ToPixel(kBlack));
    // Mirroring reverses the winding of triangles on the screen, yet the front must still be
    // drawn. WorldToScreen has to mirror as well for the same point to be found.
    camera->isMirrored = true;
    EXPECT_EQ(Seen({-1, 1, 10}), ToPixel(kRed));
}

TEST_P(AnyMesh, IsLeftOutWhenHiddenOrTooFar) {
    constexpr int kLayer = 7;
    const Vec3 place{0, 0, 20};
    const Ref<MeshRenderer> square = AddSquare(place, kZero, 4, Unlit(kRed), GetParam());
    square->object->SetLayer(kLayer);
    // The square is 20 away, so each distance hides it at one of the values 15 and 25 and shows it
    // at the other. Every way is undone before the next is tried, which leaves only one cause for
    // a black pixel.
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"inactive", [&](bool hide) { square->object->SetActive(!hide); }},
        {"mask", [&](bool hide) { camera->layers = hide ? ~MaskOf(kLayer) : kAllLayers; }},
        {"layer distance", [&](bool hide) { camera->layerCullDistances[kLayer] = hide ? 15 : 25; }},
        {"far clip", [&](bool hide) { camera->farClip = hide ? 15 : 100; }},
        {"detail, near", [&](bool hide) { square->nearDistance = hide ? 25 : 15; }},
        {"detail, far", [&](bool hide) { square->farDistance = hide ? 15 : 25; }},
        {"shadow only", [&](bool hide) { square->isShadowOnly = hide; }},
    };
    for (const auto& [way, setHidden] : ways) {
        setHidden(true);
        EXPECT_EQ(Seen(place), ToPixel(kBlack)) << way;
        setHidden(false);
        EXPECT_EQ(Seen(place), ToPixel(kRed)) << way;
    }

    // A distant mesh is drawn in spite of the far clip, here at 20 with the clip at 15. The new
    // material proves that this is a fresh drawing and not the red one kept.
    camera->farClip = 15;
    square->isDistant = true;
    square->materials = {Unlit(kGreen)};
    EXPECT_EQ(Seen(place), ToPixel(kGreen));
}

TEST_P(AnyMesh, FollowsItsLayerAndReachAsTheyChange) {
    const Vec3 place{0, 0, 20};
    const Ref<MeshRenderer> square = AddSquare(place, kZero, 4, Unlit(kRed), GetParam());
    square->object->SetLayer(7);
    camera->layerCullDistances[7] = 15;
    EXPECT_EQ(Seen(place), ToPixel(kBlack));
    // Only layer 7 has a shortened reach, so moving the square to layer 8 brings it back with the
    // camera unchanged.
    square->object->SetLayer(8);
    EXPECT_EQ(Seen(place), ToPixel(kRed));
    camera->farClip = 15;
    EXPECT_EQ(Seen(place), ToPixel(kBlack));
    square->isDistant = true;
    EXPECT_EQ(Seen(place), ToPixel(kRed));
}

TEST_P(AnyMesh, CastsAShadowThatGoesWithIt) {
    // The light falls at 45 degrees towards +x, so a roof 5 above the ground throws its shadow 5
    // to the side and leaves the ground right below it sunny.
    NewObject("Sun", kZero, {45, 90, 0})->Add<Light>(LightKind::Sun);
    AddSquare(kZero, kFacingUp, 2000, MakeMaterial({}), true);
    // The second place shares the first one's texels of the shadow map, which wraps around.
    for (const Vec3 place : {Vec3{-4, 0, 0}, Vec3{348, 0, -176}}) {
        camera->object->SetPose(place + Vec3{0, 12, -20}, Euler(30, 0, 0));
        const Vec3 shaded = place + Vec3{5, 0, 0};
        // Measured before the roof exists, as the brightness that must return exactly once the
        // roof is switched off.
        const int sunny = Seen(shaded).r;
        const Ref<MeshRenderer> roof =
            AddSquare(place + Vec3{0, 5, 0}, kFacingUp, 4, MakeMaterial({}), GetParam());
        EXPECT_LT(Seen(shaded).r, sunny - 40);
        EXPECT_EQ(Seen(place).r, sunny);
        roof->SetEnabled(false);
        EXPECT_EQ(Seen(shaded).r, sunny);
    }
}

TEST_F(Picture, AMoverLeavesNoShadowWhereItWasAndKeepsTheSceneryShadowsBesideIt) {
    NewObject("Sun", kZero, {45, 90, 0})->Add<Light>(LightKind::Sun);
    AddSquare(kZero, kFacingUp, 2000, MakeMaterial({}), true);
    camera->object->SetPose({0, 12, -20}, Euler(30, 0, 0));
    const int sunny = Seen({9, 0, 0}).r;
    // Both shadows fall on one tile of the map, which is put aside under the mover and back every frame.
    AddSquare({-2, 5, 0}, kFacingUp, 2, MakeMaterial({}), true);
    // From height 5 the mover's shadow falls on x = 9 and that of the fixed square on x = 3.
    const Ref<MeshRenderer> mover = AddSquare({4, 5, 0}, kFacingUp, 2, MakeMaterial({}), false);
    // Reads the frame already drawn. Seen would play and draw more frames first, and a shadow
    // missing from a single frame would slip by.
    const auto redAt = [&](Vec3 point) {
        const Vec3 at = camera->WorldToScreen(point);
        return Renderer::Capture()
            .At(static_cast<int>(at.x), Screen::Height() - 1 - static_cast<int>(at.y))
            .r;
    };
    for (int frame = 0; frame < 4; ++frame) {
        PlayFrames(1);
        Renderer::DrawFrame();
        EXPECT_LT(redAt({3, 0, 0}), sunny - 40) << "frame " << frame;
        EXPECT_LT(redAt({9, 0, 0}), sunny - 40) << "frame " << frame;
    }
    mover->object->SetPosition({4, 5, 6});
    for (int frame = 0; frame < 2; ++frame) {
        PlayFrames(1);
        Renderer::DrawFrame();
        EXPECT_EQ(redAt({9, 0, 0}), sunny) << "frame " << frame << ": no shadow is left behind";
        EXPECT_LT(redAt({9, 0, 6}), sunny - 40) << "frame " << frame;
        EXPECT_LT(redAt({3, 0, 0}), sunny - 40) << "frame " << frame;
    }
}

TEST_F(Picture, ShadowsSwitchedOffAndOnAgainGoAndComeBack) {
    NewObject("Sun", kZero, {45, 90, 0})->Add<Light>(LightKind::Sun);
    AddSquare(kZero, kFacingUp, 2000, MakeMaterial({}), true);
    AddSquare({0, 5, 0}, kFacingUp, 4, MakeMaterial({}), true);
    camera->object->SetPose({-4, 12, -20}, Euler(30, 0, 0));
    // Each program holds a megabyte or more in software GL.
    const auto livePrograms = [] {
        // Asks OpenGL about each name in turn, which finds the programs only as long as their
        // names stay below 4096.
        int count = 0;
        for (GLuint name = 1; name < 4096; ++name) count += glIsProgram(name);
        return count;
    };
    const Vec3 shaded{5, 0, 0};
    const int inShadow = Seen(shaded).r;
    const int programs = livePrograms();
    Graphics().hasShadows = false;
    const int inSun = Seen(shaded).r;
    EXPECT_GT(inSun, inShadow + 40);
    // Shadows are off when the loop begins, so each of the three turns is a real switch. The
    // brightness must match the first measurements exactly, and the number of programs must not
    // grow.
    for (const bool hasShadows : {true, false, true}) {
        Graphics().hasShadows = hasShadows;
        EXPECT_EQ(Seen(shaded).r, hasShadows ? inShadow : inSun) << "shadows " << hasShadows;
        EXPECT_LE(livePrograms(), programs) << "those of the other shadowing are let go";
    }
}

TEST_F(Picture, ShadowsOfAWholeSceneComeInOverItsFirstFramesNearestFirst) {
    NewObject("Sun", kZero, {45, 90, 0})->Add<Light>(LightKind::Sun);
    AddSquare(kZero, kFacingUp, 2000, MakeMaterial({}), true);
    camera->object->SetPose({-4, 12, -20}, Euler(30, 0, 0));
    // Called while only the ground is there, so that all the roofs are new to the frames counted
    // below.
    Renderer::WarmUp();
    // A roof by the spot in sight, and a field of them out to where shadows end.
    const MaterialPtr roof = MakeMaterial({});
    // 41 x 41 = 1681 roofs. The one at the origin is 5 high and shades x = 3 to 7; the others are
    // 3 high, and none of them shades the sunny point at x = -8.
    for (int x = -400; x <= 400; x += 20) {
        for (int z = -400; z <= 400; z += 20)
            AddSquare(Vec3(x, x == 0 && z == 0 ? 5 : 3, z), kFacingUp, 4, roof, true);
    }
    PlayFrames(1);

    const auto redAt = [&](Vec3 point) {
        const Vec3 at = camera->WorldToScreen(point);
        return Renderer::Capture()
            .At(static_cast<int>(at.x), Screen::Height() - 1 - static_cast<int>(at.y))
            .r;
    };
    Renderer::DrawFrame();
    EXPECT_LT(redAt({5, 0, 0}), redAt({-8, 0, 0}) - 40) << "the nearest shadow is in at once";
    std::vector<int> triangles{Renderer::LastFrameCost().triangles};
    for (int frame = 1; frame < 40; ++frame) {
        PlayFrames(1);
        Renderer::DrawFrame();
        triangles.push_back(Renderer::LastFrameCost().triangles);
    }
    // The smallest of the last ten frames stands for the cost once all shadows are in. What the
    // first frame drew above it must be less than what the later frames drew above it together.
    const int steady = *std::ranges::min_element(triangles.end() - 10, triangles.end());
    int later = 0;
    for (size_t frame = 1; frame < triangles.size(); ++frame) later += triangles[frame] - steady;
    EXPECT_LT(triangles[0] - steady, later) << "most come in over the next frames";
}

TEST_P(AnyMesh, IsLitByALampAtNight) {
    // With full night and no ambient light the lamp is all that can brighten the ground, which
    // allows a check for exactly 0.
    SceneEnvironment().night = 1;
    SceneEnvironment().ambientIntensity = 0;
    AddSquare({0, -5, 20}, kFacingUp, 100, MakeMaterial({}), true);
    const Ref<Object> lamp = NewObject("Lamp", {-6, -2, 20});
    lamp->isStatic = GetParam();
    // The lamp hangs 3 above the near spot. The far one is 12 to the side and 3 down, about 12.4
    // away and beyond the range of 8.
    lamp->Add<Light>()->range = 8;

    EXPECT_GT(Seen({-6, -5, 20}).r, 150);
    EXPECT_EQ(Seen({6, -5, 20}).r, 0);
    lamp->SetActive(false);
    EXPECT_EQ(Seen({-6, -5, 20}).r, 0);
}

TEST_F(Picture, SceneryOfOneMaterialIsOneDrawOfWhatFacesTheCamera) {
    const MaterialPtr material = Unlit(kRed);
    PlayFrames();
    Renderer::WarmUp();
    Renderer::DrawFrame();
    const FrameCost empty = Renderer::LastFrameCost();
    // Of each three squares one faces the camera, one shows it its back, and one faces it from
    // behind. Only the first kind counts: ten squares of two triangles, 20 in each of the two
    // passes.
    for (int i = 0; i < 10; ++i) {
        AddSquare({0, 0, 10 + i}, kZero, 1, material, true);
        AddSquare({0, 0, 10 + i}, {0, 180, 0}, 1, material, true);
        AddSquare({0, 0, -10 - i}, {0, 180, 0}, 1, material, true);
    }
    Renderer::DrawFrame();
    // Near scenery is drawn twice: its depth first, then its colour.
    EXPECT_EQ(Renderer::LastFrameCost().draws, empty.draws + 2);
    EXPECT_EQ(Renderer::LastFrameCost().triangles, empty.triangles + 2 * 20);
}

TEST_F(Picture, AMeshThatStandsInManyPlacesKeepsEachPlaceAndTint) {
    const MeshPtr tree = Square(2);
    const MaterialPtr material = Unlit(kWhite);
    for (int i = -100; i < 100; ++i) {
        const Ref<MeshRenderer> renderer = AddSquare({i * 4, 0, 10}, kZero, 2, material, true);
        // One mesh shared by 200 squares takes the place of the separate mesh that each was made
        // with.
        renderer->mesh = tree;
        renderer->tint = i % 2 == 0 ? kRed : kGreen;
    }
    EXPECT_EQ(Seen({0, 0, 10}), ToPixel(kRed));
    // The squares are 2 wide and 4 apart, so x = 2 is in the gap between the red one at 0 and the
    // green one at 4.
    EXPECT_EQ(Seen({2, 0, 10}), ToPixel(kBlack));
    EXPECT_EQ(Seen({4, 0, 10}), ToPixel(kGreen));
}

TEST_P(AnyMesh, IsNotDrawnBehindAWallUnlessItPeepsOut) {
    AddSquare({0, 0, 20}, kZero, 10, Unlit(kGreen), true);
    // Draws the wall before anything is counted; the colour itself is not needed.
    Seen({0, 0, 20});
    Renderer::WarmUp();
    Renderer::DrawFrame();
    const int wallAlone = Renderer::LastFrameCost().triangles;

    // At twice the wall's distance a half side of 4 looks like 2, well inside the wall's 5, so the
    // square adds no triangles.
    AddSquare({0, 0, 40}, kZero, 8, Unlit(kRed), GetParam());
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::LastFrameCost().triangles, wallAlone);
    // This one reaches x = 12 at distance 40, which is 6 at the wall's depth and so 1 past its
    // edge. The point checked, x = 11, appears at 5.5.
    AddSquare({8, 0, 40}, kZero, 8, Unlit(kRed), GetParam());
    AddSquare({0, 0, 19.9f}, kZero, 2, Unlit(kRed), GetParam());
    EXPECT_EQ(Seen({11, 0, 40}), ToPixel(kRed));
    EXPECT_EQ(Seen({0, 0, 19.9f}), ToPixel(kRed));
}

TEST_F(Picture, AFrameGathersItsInterfaceAndSceneBeforeItWaitsAndDrawsOnlyAfter) {
    NewObject("Sun", kZero, {45, 90, 0})->Add<Light>(LightKind::Sun);  // whose shadows are drawn first
    AddSquare({0, 0, 10}, kZero, 1, Unlit(kRed), false);
    PlayFrames(2);
    bool isInterfaceGathered = false;
    int waits = 0;
    // The first function gathers the interface and the second is called for the wait. By then the
    // interface must be in and no draw made, which the draw count of the current context shows.
    Renderer::DrawFrame([&] { isInterfaceGathered = true; },
                        [&] {
                            ++waits;
                            EXPECT_TRUE(isInterfaceGathered);
                            EXPECT_EQ(gl::Current().cost.draws, 0);
                        });
    EXPECT_EQ(waits, 1);
    EXPECT_GT(Renderer::LastFrameCost().draws, 0);
    EXPECT_EQ(Renderer::Capture().At(80, 60), ToPixel(kRed));
}

TEST_F(Picture, AScenesFirstFrameReadiesAllItsPicturesTemplatesIncluded) {
    // Each picture takes longer to paint than a frame could spare for it.
    std::atomic<int> painted = 0;
    // The count is atomic because pictures may be painted on several threads at once.
    const auto slowPicture = [&](Color color) {
        const auto paint = [&painted, color] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++painted;
            return Bitmap(4, 4, color);
        };
        return MakeMaterial({.texture = Texture::Painted(4, 4, paint), .shading = Shading::Unlit});
    };
    AddSquare({0, 0, 10}, kZero, 4, slowPicture(kRed), false);
    std::vector<Ref<MeshRenderer>> hidden;
    for (const bool isStatic : {false, true}) {
        hidden.push_back(
            AddSquare({isStatic ? 3.0f : -3.0f, 0, 10}, kZero, 1, slowPicture(kGreen), isStatic));
        hidden.back()->object->SetActive(false);
    }
    BuildTemplate("Client", [&](Ref<Object> root) {
        root->Add<MeshRenderer>(Square(1), slowPicture(kWhite));
        root->AddChild("Bag")->Add<MeshRenderer>(Square(1), slowPicture(kWhite));
    });

    PlayFrames();
    Renderer::DrawFrame();
    // One picture in sight, two on inactive objects and two in the template, one of them on its
    // child.
    EXPECT_EQ(painted, 5);
    for (const Ref<MeshRenderer>& renderer : hidden) renderer->object->SetActive(true);
    EXPECT_EQ(Seen({3, 0, 10}).g, 255);
    EXPECT_EQ(painted, 5) << "nothing is painted once the scene shows";
}

TEST_F(Picture, ALayerPaintsOnlyTheCellOfItsAtlasThatItShows) {
    std::vector<int> painted;
    const TexturePtr atlas = Texture::Atlas(2, 4, [&](int cell) {
        painted.push_back(cell);
        return Bitmap(4, 4, cell == 1 ? kGreen : kClear);
    });
    const MaterialPtr material = Unlit(kWhite);
    material->layers = {{.color = kRed}, {.texture = atlas, .uvScale = Vec2(0.5f)}};
    AddSquare({0, 0, 10}, kZero, 4, material, false);
    // Half the uv range shows one cell. Cells are numbered from the top left but uv starts at the
    // bottom left, so offset 0 shows cell 2, which is clear and lets the red layer through. An
    // offset of a half both ways shows cell 1.
    EXPECT_EQ(Seen({0, 0, 10}), ToPixel(kRed));
    material->layers[1].uvOffset = Vec2(0.5f);
    EXPECT_EQ(Seen({0, 0, 10}), ToPixel(kGreen));
    // Cells 0 and 3 are never shown and so never painted.
    EXPECT_EQ(painted, (std::vector{2, 1}));
}

TEST_F(Picture, ASkinnedMeshFollowsItsBone) {
    const Ref<Object> body = NewObject("Body", {0, 0, 10});
    const Ref<Object> bone = body->AddChild("Bone", {0, 1, 0});
    const MeshPtr mesh = Square(2);
    mesh->skin.resize(mesh->vertices.size());
    body->Add<SkinnedMeshRenderer>(mesh, Unlit(kRed))->Bind({bone});
    // The bone was bound at height 1, and the mesh must stay where it was: a bone applied without
    // its pose at binding would lift the square to heights 0 to 2 and leave this point black.
    EXPECT_EQ(Seen({0, -0.5f, 10}), ToPixel(kRed));

    bone->SetLocalPosition({4, 1, 0});
    EXPECT_EQ(Seen({0, -0.5f, 10}), ToPixel(kBlack));
    EXPECT_EQ(Seen({4, -0.5f, 10}), ToPixel(kRed));
}

TEST_F(Picture, CamerasDrawInOrderAndIntoTextures) {
    constexpr int kOverlay = 3;
    AddSquare({0, 0, 5}, kZero, 4, Unlit(kRed), false);
    // At distance 20 a half side of 2 looks like 0.5 at distance 5, so the green covers the middle
    // of the red but not x = 1.5. It is farther away and still shows on top, because its camera
    // draws later.
    AddSquare({0, 0, 20}, kZero, 4, Unlit(kGreen), false)->object->SetLayer(kOverlay);
    const Ref<Camera> overlay = NewObject("Overlay")->Add<Camera>();
    overlay->layers = MaskOf(kOverlay);
    overlay->backdrop = Backdrop::Keep;
    overlay->depth = 1;
    EXPECT_EQ(Seen({0, 0, 5}), ToPixel(kGreen));
    EXPECT_EQ(Seen({1.5f, 0, 5}), ToPixel(kRed));

    overlay->backdrop = Backdrop::Color;
    overlay->backgroundColor = kClear;
    overlay->target = Texture::Target(32, 32);
    // The overlay now draws into its own texture, so the red is no longer covered on the screen.
    EXPECT_EQ(Seen({0, 0, 5}), ToPixel(kRed));
    // The photograph must match the target: green in the middle, and clear where the background
    // was.
    for (const TexturePtr& texture : {overlay->target, overlay->Photograph()}) {
        EXPECT_EQ(texture->Read().At(16, 16), ToPixel(kGreen));
        EXPECT_EQ(texture->Read().At(2, 2).a, 0);
    }
}

TEST_F(Picture, EdgesAreSmoothedAndEvenAreasKeptExactly) {
    // A red square turned a little, so that its edges step across the rows and columns.
    AddSquare({0, 0, 10}, {0, 0, 8}, 4, Unlit(kRed), false);
    const auto shades = [&] {
        PlayFrames(2);
        Renderer::DrawFrame();
        const Bitmap frame = Renderer::Capture();
        int between = 0;
        int otherColors = 0;
        for (const Pixel& pixel : frame.pixels) {
            // Counts the pixels whose red lies strictly between 0 and 255, which only a smoothed
            // edge can produce here.
            between += pixel.r > 0 && pixel.r < 255;
            otherColors += pixel.g > 0 || pixel.b > 0;
        }
        EXPECT_EQ(otherColors, 0);
        EXPECT_EQ(frame.At(80, 60), ToPixel(kRed));
        EXPECT_EQ(frame.At(4, 4), ToPixel(kBlack));
        return between;
    };
    Graphics().hasSmoothEdges = false;
    EXPECT_EQ(shades(), 0);
    Graphics().hasSmoothEdges = true;
    EXPECT_GT(shades(), 250);  // about one for each pixel of its outline, 320 of them
}

TEST_F(Picture, TheSceneIsLeftOutWhereTheInterfaceHidesItAndTheRestLooksTheSame) {
    // A red square turned a little, whose top edge runs into the side of the plate below.
    AddSquare({0, 0, 10}, {0, 0, 8}, 4, Unlit(kRed), false);
    camera->backgroundColor = kWhite;

    // Said to be covered and left bare, it shows the backdrop: the square was not drawn there.
    Graphics().hasSmoothEdges = false;
    PlayFrames(2);
    Renderer::DrawFrame([] { Batch2D::Covers({60, 40, 40, 40}); });
    EXPECT_EQ(Renderer::Capture().At(80, 60), ToPixel(kWhite));
    // The covered square of 40 loses 4 pixels on each side: 40 - 8 = 32.
    EXPECT_EQ(Renderer::LastFrameCost().hiddenPixels, 32 * 32);  // less what smoothing around it reads

    Graphics().hasSmoothEdges = true;
    // Draws the same plate at a given opacity. At 0.9999 it no longer counts as opaque, so the
    // scene under it is drawn in full, and the picture must still match the one where it was left
    // out.
    const auto frameWithPlate = [&](float opacity) {
        PlayFrames(2);
        Renderer::DrawFrame([&] {
            Pen(Affine{}, kWhite.WithAlpha(opacity)).Plate({70, 66, 40, 28}, {.fill = kGreen, .radius = 6});
        });
        return std::pair(Renderer::Capture(), Renderer::LastFrameCost().hiddenPixels);
    };
    for (const int rows : {0, 90}) {  // the picture at the screen's size, then smaller and stretched over it
        Screen::LimitResolution(rows);
        const auto [opaque, hiddenByOpaque] = frameWithPlate(1);
        const auto [nearlyOpaque, hiddenByNearlyOpaque] = frameWithPlate(0.9999f);
        EXPECT_EQ(hiddenByNearlyOpaque, 0);
        EXPECT_EQ(opaque.pixels, nearlyOpaque.pixels) << rows;
        // Its middle column and its middle row, which overlap, each less the margin.
        if (rows == 0) {
            // The column is 40 - 2 x 6 = 28 wide between the rounded corners, less 4 a side, so
            // 20; the row is 28 - 12 - 8 = 8 high. Lengthwise each loses 5 at either end, giving
            // 18 and 30. Together: 360 + 240 - 160 = 440.
            EXPECT_EQ(hiddenByOpaque, 20 * 18 + 30 * 8 - 20 * 8);
        } else {
            EXPECT_GT(hiddenByOpaque, 0);  // fewer, and a wider margin
        }
    }
    Screen::LimitResolution(0);
}

TEST_F(Picture, TheInterfaceIsClippedAndFollowsItsTextureAndTheScreen) {
    const TexturePtr texture = Texture::FromBitmap(Bitmap(1, 2, kRed), {.filter = Filter::Nearest});
    const auto draw = [&] {
        Batch2D::SetClip(Rect{0, 0, 50, 100});
        Batch2D::Quad(texture, {0, 0, 100, 100});
    };
    Renderer::DrawFrame(draw);
    // The texture has been drawn once already, so the change must reach the copy in use. It turns
    // the upper of the two texels green.
    texture->Update(0, 0, Bitmap(1, 1, kGreen));
    Screen::SetSize(200, 100);
    Renderer::DrawFrame(draw);

    const Bitmap frame = Renderer::Capture();
    ASSERT_EQ(frame.width, 200);
    EXPECT_EQ(frame.At(25, 25), ToPixel(kGreen));
    EXPECT_EQ(frame.At(25, 75), ToPixel(kRed));
    // Lies inside the quad, which is 100 wide, but past the clip at 50.
    EXPECT_EQ(frame.At(75, 75), ToPixel(kBlack));
}

TEST_F(Picture, PicturesToPaintAheadArePaintedOneAFrameUnlessShownFirst) {
    std::vector<int> painted;
    const auto picture = [&painted](int number) {
        return Texture::Painted(2, 2, [&painted, number] {
            painted.push_back(number);
            return Bitmap(2, 2, kRed);
        });
    };
    const TexturePtr first = picture(1);
    TexturePtr dropped = picture(2);
    const TexturePtr shown = picture(3);
    const TexturePtr last = picture(4);
    for (const TexturePtr& each : {first, dropped, shown, last}) Texture::PaintAhead(each);
    // Drops the last reference held here; waiting in line must not get the picture painted.
    dropped.reset();

    Renderer::DrawFrame([&] { Batch2D::Quad(shown, {0, 0, 10, 10}); });
    // Picture 3 is needed by the frame and painted first; then picture 1 takes the one turn that a
    // frame gives to the line.
    EXPECT_EQ(painted, (std::vector{3, 1}));
    Renderer::DrawFrame();  // the one let go and the one shown take no turn
    EXPECT_EQ(painted, (std::vector{3, 1, 4}));
    Renderer::DrawFrame();
    EXPECT_EQ(painted.size(), 3);
}

TEST_F(Picture, PicturesFirstShownTogetherArePaintedSideBySideWithinTheirMemory) {
    std::atomic<int> painting = 0;
    std::atomic<int> mostAtOnce = 0;
    const auto picture = [&](int side, Color color, bool fails = false) {
        return Texture::Painted(side, side, [&, side, color, fails] {
            const int now = ++painting;
            // Raises the record to the present count. When another thread changes the record in
            // between, the exchange fails and loads the new value into most, and the loop ends
            // once the record is no lower than this count.
            for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Counted down before the throw, so a painting that fails does not stay in the count.
            --painting;
            if (fails) throw std::runtime_error("the brush broke");
            return Bitmap(side, side, color);
        });
    };
    const auto show = [](const std::vector<TexturePtr>& pictures) {
        Renderer::DrawFrame([&] {
            for (size_t i = 0; i < pictures.size(); ++i)
                Batch2D::Quad(pictures[i], {20.0f * static_cast<float>(i), 0, 20, 20});
        });
        return Renderer::Capture();
    };

    const int faults = FaultCount();
    const std::vector<TexturePtr> small{picture(4, kRed), picture(4, kGreen), picture(4, kRed, true),
                                        picture(4, kGreen)};
    // Five quads from four pictures: the second is shown twice, and the third fails and adds
    // exactly one fault.
    const Bitmap frame = show({small[0], small[1], small[2], small[3], small[1]});
    EXPECT_EQ(frame.At(10, 110), ToPixel(kRed));
    EXPECT_EQ(frame.At(30, 110), ToPixel(kGreen));
    EXPECT_EQ(frame.At(50, 110), ToPixel(kWhite)) << "a picture that cannot be painted stays plain";
    EXPECT_EQ(frame.At(70, 110), ToPixel(kGreen));
    EXPECT_EQ(frame.At(90, 110), ToPixel(kGreen));
    EXPECT_EQ(FaultCount(), faults + 1);
    ExpectFaults(1);
    // With fewer threads to work with, the pictures may rightly be painted one after another.
    if (std::thread::hardware_concurrency() > 2) {
        EXPECT_GT(mostAtOnce, 1);
    }

    // Each of these takes more than the painters may hold between them.
    mostAtOnce = 0;
    // 1600 x 1600 pixels of 4 bytes are 10,240,000 bytes a picture. One alone must still be let
    // through, or neither would ever be painted.
    const Bitmap large = show({picture(1600, kGreen), picture(1600, kRed)});
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(large.At(10, 110), ToPixel(kGreen));
    EXPECT_EQ(large.At(30, 110), ToPixel(kRed));
}

TEST_F(Picture, InterfaceTexelsMarkedOnPixelsAreReadUnfilteredAndOthersStayFiltered) {
    const TexturePtr stripes = Texture::FromBitmap(
        [] {
            Bitmap bitmap(2, 1, kRed);
            bitmap.At(1, 0) = ToPixel(kGreen);
            return bitmap;
        }(),
        {.wrap = Wrap::Clamp, .filter = Filter::Linear});
    // Two texels stretched over four columns, full height.
    const auto quad = [&](float left, float width, Texels texels) {
        const auto corner = [&](float x, float y) { return Vertex2D{{left + width * x, 120 * y}, {x, y}}; };
        Batch2D::Triangles(
            stripes,
            std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)},
            texels);
    };
    Renderer::DrawFrame([&] {
        quad(0, 2, Texels::OnPixels);
        quad(10, 4, Texels::OnPixels);
        quad(20, 4, Texels::Filtered);
    });

    const Bitmap frame = Renderer::Capture();
    EXPECT_EQ(frame.At(0, 60), ToPixel(kRed));
    EXPECT_EQ(frame.At(1, 60), ToPixel(kGreen));
    // Column 11 is the second of four, at u = 1.5 / 4 = 0.375. Filtering would mix in a quarter of
    // green there, as it does for the last quad at column 21.
    EXPECT_EQ(frame.At(11, 60), ToPixel(kRed));
    const Pixel blended = frame.At(21, 60);
    EXPECT_GT(blended.r, 100);
    EXPECT_GT(blended.g, 30);
}

TEST_F(Picture, InterfaceTrianglesThatReachIntoTheScreenOrTheClipStillShow) {
    camera->backgroundColor = kWhite;
    Renderer::DrawFrame([] {
        // Reaches from 150 to 250 across the screen's edge at 160, so it must be kept, while the
        // next quad lies wholly outside.
        Batch2D::Quad(nullptr, {150, 50, 100, 20}, kRed);
        Batch2D::Quad(nullptr, {-100, -100, 50, 50}, kRed);
        Batch2D::SetClip(Rect{0, 0, 50, 120});
        // Spans 40 to 140 across the clip at 50 and shows only up to there; the quad after it
        // starts at 60 and must not show at all.
        Batch2D::Quad(nullptr, {40, 80, 100, 10}, kGreen);
        Batch2D::Quad(nullptr, {60, 20, 10, 10}, kGreen);
    });
    const Bitmap frame = Renderer::Capture();
    const auto at = [&](int x, int y) { return frame.At(x, frame.height - 1 - y); };
    EXPECT_EQ(at(155, 60), ToPixel(kRed));
    EXPECT_EQ(at(45, 85), ToPixel(kGreen));
    EXPECT_EQ(at(55, 85), ToPixel(kWhite));
    EXPECT_EQ(at(65, 25), ToPixel(kWhite));
}

TEST_F(Picture, APictureWaitingBeyondTheScreenIsPaintedBeforeItSlidesIn) {
    int paintings = 0;
    const TexturePtr art = Texture::Painted(8, 8, [&] {
        ++paintings;
        return Bitmap(8, 8, kRed);
    });
    // The quad ends at x = -30, outside the screen, and still has its picture painted, so that no
    // painting falls into the frame in which it slides in.
    Renderer::DrawFrame([&] { Batch2D::Quad(art, {-50, 10, 20, 20}); });
    EXPECT_EQ(paintings, 1);
    Renderer::DrawFrame([&] { Batch2D::Quad(art, {10, 10, 20, 20}); });
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(Renderer::Capture().At(20, 100), ToPixel(kRed));
}

TEST_F(Picture, AnOpaquePlateKeepsTheShadowAroundIt) {
    camera->backgroundColor = kWhite;
    Renderer::DrawFrame([] {
        Pen(Affine{}, kWhite).Plate({40, 40, 80, 40}, {.fill = kRed, .radius = 8, .shadow = 10});
    });
    const Bitmap frame = Renderer::Capture();
    const auto at = [&](int x, int y) { return frame.At(x, frame.height - 1 - y); };
    EXPECT_EQ(at(80, 60), ToPixel(kRed));
    // One pixel inside the lower edge the plate is still pure red. The points checked next lie
    // just outside its four sides, where the shadow must have darkened the white.
    EXPECT_EQ(at(80, 41), ToPixel(kRed));
    for (const auto [x, y] : {std::pair{80, 37}, {122, 60}, {38, 60}, {80, 81}})
        EXPECT_LT(at(x, y).g, 250) << x << ", " << y << " is in the shadow";
    EXPECT_EQ(at(80, 110), ToPixel(kWhite));
}

// Letters are kept as their opacities alone; they must look the same as a full picture of white would.
TEST_F(Picture, ACoverageTextureDrawsAsWhiteOfItsOpacity) {
    const auto white = [](uint8_t opacity) { return Pixel{255, 255, 255, opacity}; };
    // At one byte a pixel a row takes 3 bytes, while OpenGL by default expects each row to start
    // at a multiple of 4.
    Bitmap shape(3, 2);  // rows of an odd number of bytes
    shape.pixels = {white(0), white(40), white(128), white(255), white(200), white(7)};
    Bitmap patch(1, 1);
    patch.pixels = {white(90)};
    TexturePtr textures[2];
    for (const Channels channels : {Channels::Colour, Channels::Coverage}) {
        // The value of the channel kind picks the slot: the full picture goes to 0 and the
        // coverage texture to 1.
        TexturePtr& texture = textures[static_cast<int>(channels)];
        texture = Texture::FromBitmap(shape, {Wrap::Clamp, Filter::Nearest, channels});
    }
    const auto draw = [&] {
        Batch2D::Quad(textures[0], {0, 0, 60, 40}, kGreen);
        Batch2D::Quad(textures[1], {60, 0, 60, 40}, kGreen);
    };
    Renderer::DrawFrame(draw);
    // Both have been drawn once, so the patch has to reach textures in use. It replaces the last
    // pixel, whose opacity was 7.
    for (const TexturePtr& texture : textures) texture->Update(2, 1, patch);
    Renderer::DrawFrame(draw);

    const Bitmap frame = Renderer::Capture();
    // The middle of pixel (x, y) of the shape, counted from its top left, in either quad; they lie along the
    // foot of the screen.
    const auto seen = [&](int quad, int x, int y) {
        // Each pixel of the shape covers 20 x 20 on the screen. Pixel (2, 1) of the second quad is
        // read at column 60 + 40 + 10 = 110 and row 120 - 40 + 20 + 10 = 110.
        return frame.At(quad * 60 + x * 20 + 10, frame.height - 40 + y * 20 + 10);
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(seen(1, x, y), seen(0, x, y)) << x << ", " << y;
    }
    EXPECT_EQ(seen(1, 2, 1).g, 90) << "the patch, green over black";
    EXPECT_EQ(seen(1, 1, 1).g, 200);
}

}  // namespace
}  // namespace kerb
