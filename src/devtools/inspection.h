// Tools for looking into scenery and car models. They report through the log.
#pragma once

#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace kerb {

/// A cell of the heat map.
class HeatCounter : public Component {
public:
    int objectCount = 0;  ///< vertices
};

/// Covers the city with cubes whose colour tells how many vertices stand there.
class HeatMap : public Component {
public:
    int xCount = 100;
    int zCount = 100;
    float resolution = 10;  ///< the side of a cell
    Ref<Object> city;
    std::vector<Ref<MeshRenderer>> sceneObjects;
    MeshPtr cube;                        ///< with sides of 1
    std::vector<MaterialPtr> materials;  ///< five, coolest first

    void Generate();
    void DestroyAllChild();
    void CreateMatrix();
    /// The vertices of the meshes whose objects stand in that rectangle of the ground.
    int GetObjectCount(float x, float z, float width, float depth) const;
};

/// Checks the tree it sits on, inactive objects included.
class RotationFix : public Component {
public:
    /// Logs each local angle, snapped if it is nearly a multiple of 45 degrees. Nothing is turned.
    void FixRotations() const;
    /// Logs the snapped angle, and answers the one it was given.
    static float GetFixedValue(float angle);
    int GetObjectCount() const;
    /// Removes the meshes that have no material to be drawn with, and tells how many.
    int RemoveWrongMeshFilter();
    /// How many objects are mirrored.
    int CheckInverseScale() const;
};

/// Puts flames and a nozzle on the car model that is its parent, to show where its markers are.
class TestCarPrefab : public Component {
public:
    Ref<Object> flame;
    Ref<Object> fuelPistol;  ///< its renderer lends the nozzle's look

    Ref<Object> FindObjectByName(std::string_view path) const { return object->Parent()->Find(path); }
    void AddTestElements();
    void AddFlame();
    void AddFlameAt(std::string_view path);
    void AddFuelPistol();
    void RemoveFuelPistol();
    void RemoveAll();
    void RemoveByName(std::string_view path);
    void UpdatePrefab() {}
};

/// Gives the objects of another tree the local poses of their namesakes in this one.
class CloneScript : public Component {
public:
    Ref<Object> clone;

    void Clone();
    Ref<Object> FindCloneItem(std::string_view name) const;
};

class SizeTool : public Component {
public:
    /// Logs the size of the renderer on its object.
    void GetSize() const;
};

class ProTools : public Component {
public:
    /// The object's path from its root.
    static std::string GetFullName(Ref<Object> target);
};

/// Lists the audio listeners below it, and does so once by itself.
class ComponentFinder : public Component {
public:
    void Search() const;

private:
    void OnCreate() override { Search(); }
};

}  // namespace kerb
