/*
 * Lays out one street with lawn, props and houses on its far side only, plus the sun and the
 * camera that views it. AddMenuStreet makes the camera before the avenue, whose TreeCreator takes
 * the camera's object as its `car`. Ground, props and trees are all placed from the far kerb, so
 * they move with it.
 */
#include "content/scenes/levels/menu_street.h"

#include "content/models/city/buildings/buildings.h"
#include "content/models/city/ground/roads.h"
#include "content/models/city/nature/greenery.h"
#include "content/models/city/props/street_furniture.h"
#include "levelgame/utilities/showpieces.h"
#include "levelgame/utilities/tree_creator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace kerb {
namespace {

constexpr uint64_t kStreetSeed = 5;
constexpr float kHalfLength = 150;
constexpr float kNearKerb = -18.75f;
constexpr float kFarKerb = 11.25f;
constexpr float kHouseFronts = 74;

/// A row of trees across the green, planted from pools.
void AddAvenue(Ref<Object> viewer) {
    constexpr Tree kKinds[TreeCreator::kTypes] = {Tree::Blossom, Tree::Lime, Tree::Maple, Tree::Plane};
    constexpr int kEach = 3;
    // Types are dealt out in turn below, so each one is used exactly kEach times, which is also
    // its pool's size.
    constexpr int kTrees = kEach * TreeCreator::kTypes;

    const Ref<Object> green = NewObject("Green", {-110, kKerbHeight, kFarKerb + 12});
    const Ref<TreeCreator> planter = green->Add<TreeCreator>();
    planter->car = viewer;
    planter->ter = green->Add<TreeTerrain>();
    planter->ter->size = {220, 0, 10};
    // The index picks the pool, so pools must follow the order of kKinds. Dividing by kTrees - 1
    // as a float takes x from 0 to exactly 1, while z alternates between 0 and 1.
    for (int i = 0; i < kTrees; ++i)
        planter->ter->trees.push_back({i % TreeCreator::kTypes, Vec3(i / (kTrees - 1.0f), 0, i % 2)});

    for (int type = 0; type < TreeCreator::kTypes; ++type) {
        TreeCreator::Pool& pool = planter->pools[type];
        pool.root = green->AddChild("Tree Pool");
        pool.objects.resize(kEach);
        // Copies of one shape are turned by 0, 110 and 220 degrees, so that they differ.
        for (int i = 0; i < kEach; ++i)
            TreeShape(kKinds[type]).AddTo(pool.root, "Tree", kZero, {0, 110 * i, 0});
    }
}

void AddScenery() {
    Scenery scenery(kStreetSeed);
    scenery.buildings->Add<CityGenerator>();
    // (-18.75 + 11.25) / 2 = -3.75, so the road is 30 wide and its centre line misses the origin.
    const float middle = (kNearKerb + kFarKerb) / 2;
    AddStreet(scenery,
              {.from = {-kHalfLength, middle}, .to = {kHalfLength, middle}, .width = kFarKerb - kNearKerb});
    AddBlockGround(scenery, KerbAround(AreaBetween(-kHalfLength, kFarKerb, kHalfLength, 120)), kLawnCovering);
    DressKerb(scenery, {kHalfLength, kFarKerb}, {-kHalfLength, kFarKerb},
              {LampPost::Lantern, std::nullopt, {Prop::Bench, Prop::Planter}});
    AddRow(scenery, {kHalfLength, kHouseFronts}, {-kHalfLength, kHouseFronts}, style::kHarbourTerrace);
}

}  // namespace

Ref<Object> AddMenuStreet(Vec3 eye, Vec3 lookAt) {
    NewObject("Sun", {}, {42, -35, 0})->Add<Light>(LightKind::Sun)->color = Rgb(0xFFF1DC);
    const Ref<Object> viewer = NewObject("Menu Camera", eye);
    viewer->tag = "MainCamera";
    viewer->LookAt(lookAt);
    viewer->Add<Camera>()->fieldOfView = 45;
    AddScenery();
    AddAvenue(viewer);
    return viewer;
}

}  // namespace kerb
