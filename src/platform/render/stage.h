#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>

namespace kerb {

/// The running components of one kind, in the order they were enabled.
template <class T>
class Roster {
public:
    void Add(T& component) {
        if (places.contains(&component)) return;
        places[&component] = members.insert(members.end(), &component);
        ++version;
    }
    void Remove(const T& component) {
        const auto place = places.find(&component);
        if (place == places.end()) return;
        members.erase(place->second);
        places.erase(place);
        ++version;
    }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }
    /// Changes whenever a component comes or goes.
    uint32_t Version() const { return version; }

private:
    std::list<const T*> members;
    std::unordered_map<const T*, typename std::list<const T*>::iterator> places;
    uint32_t version = 0;
};

class Camera;
class Flare;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEmitter;

/// Everything there is to draw. Components enter themselves; the renderer only reads.
struct Stage {
    Roster<Camera> cameras;
    Roster<MeshRenderer> scenery;
    Roster<MeshRenderer> movers;
    Roster<Light> lights;
    Roster<Flare> flares;
    Roster<LineRenderer> lines;
    Roster<ParticleEmitter> emitters;
};

inline Stage& TheStage() {
    static Stage stage;
    return stage;
}

}  // namespace kerb
