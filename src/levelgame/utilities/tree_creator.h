#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Where the trees stand on a piece of land whose lowest corner is at its object.
class TreeTerrain : public Component {
public:
    struct Instance {
        int prototype = 0;
        Vec3 position;  ///< 0 to 1 across the land
    };

    Vec3 size = kOne;
    std::vector<Instance> trees;

    Vec3 PlaceOf(const Instance& tree) const { return object->Position() + tree.position * size; }
};

/// Puts pooled objects where a terrain has trees.
class TreeCreator : public Component {
public:
    static constexpr int kTypes = 4;

    struct Pool {
        Ref<Object> root;                  ///< its children fill the slots
        std::vector<Ref<Object>> objects;  ///< the scene says how many slots there are
    };

    std::array<Pool, kTypes> pools;  ///< by prototype
    Ref<Object> car;
    Ref<TreeTerrain> ter;
    float scale = 1;
    float maxDistance = 100;
    int treeType = 0;  ///< the type that was handled last

    /// Gives each bare tree near the car an object from further away.
    void FixedUpdate2();
    void CreateTrees(Ref<TreeTerrain> /*terrain*/) {}
    void GetAllObjectsInScene() {}

private:
    void OnStart() override;
    void LogTreeCounts() const;
    void PlaceTrees();
    void BringTreeTo(Vec3 place, const Pool& pool) const;
    bool IsFar(Vec3 place) const { return Distance(place, car->Position()) > maxDistance; }
};

}  // namespace kerb
