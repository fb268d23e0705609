/*
 * Serves many terrain trees with a limited pool of objects for each prototype. At the start the
 * pools are filled from the scene and handed to trees in list order. Later calls of FixedUpdate2
 * move objects that are far from the car to trees near it that have none.
 */
#include "levelgame/utilities/tree_creator.h"

#include "platform/device/log.h"

namespace kerb {
namespace {

// The prototype indexes `pools` and the counters, so it is checked before each such use.
bool HasPool(const TreeTerrain::Instance& tree) {
    return tree.prototype >= 0 && tree.prototype < TreeCreator::kTypes;
}

void Fill(TreeCreator::Pool& pool) {
    const std::vector<Ref<Object>>& children = pool.root->Children();
    // Children beyond the slots are left out, and slots beyond the children stay as they were.
    std::copy_n(children.begin(), std::min(children.size(), pool.objects.size()), pool.objects.begin());
    Log("test {}", children.size());
}

}  // namespace

void TreeCreator::FixedUpdate2() {
    for (const TreeTerrain::Instance& tree : ter->trees) {
        if (!HasPool(tree) || IsFar(ter->PlaceOf(tree))) continue;
        treeType = tree.prototype;
        BringTreeTo(ter->PlaceOf(tree), pools[treeType]);
    }
}

void TreeCreator::OnStart() {
    for (Pool& pool : pools) Fill(pool);
    LogTreeCounts();
    PlaceTrees();
}

void TreeCreator::LogTreeCounts() const {
    std::array<int, kTypes> counts{};
    for (const TreeTerrain::Instance& tree : ter->trees) {
        if (HasPool(tree)) {
            ++counts[tree.prototype];
        } else {
            Log("tree error");
        }
    }
    Log("m1 {} m2 {} m3 {} m4 {}", counts[0], counts[1], counts[2], counts[3]);
}

void TreeCreator::PlaceTrees() {
    std::array<size_t, kTypes> used{};
    for (const TreeTerrain::Instance& tree : ter->trees) {
        if (!HasPool(tree)) continue;
        const std::vector<Ref<Object>>& objects = pools[tree.prototype].objects;
        const size_t slot = used[tree.prototype]++;
        // The slot is counted even when the pool has run out. Such trees stay bare for now.
        if (slot < objects.size() && objects[slot]) objects[slot]->SetPosition(ter->PlaceOf(tree));
    }
}

void TreeCreator::BringTreeTo(Vec3 place, const Pool& pool) const {
    const auto isThere = [&](const Ref<Object>& tree) {
        return tree && Distance(tree->Position(), place) < 1e-5f;
    };
    const auto isSpare = [&](const Ref<Object>& tree) { return tree && IsFar(tree->Position()); };
    // Without this test a tree that has its object would draw another one to the same place on the
    // next call.
    if (std::ranges::any_of(pool.objects, isThere)) return;
    // An object moved here is near the car and so no longer spare, which keeps the next tree from
    // taking it away.
    const auto spare = std::ranges::find_if(pool.objects, isSpare);
    if (spare == pool.objects.end()) return;
    (*spare)->SetPosition(place);
    (*spare)->SetLocalScale(Vec3(scale * 1.5f));
}

}  // namespace kerb
