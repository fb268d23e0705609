/*
 * Maps an edition's name to its identifier and scene registration through a fixed table; an
 * unknown name ends in an error that lists the known ones.
 */
#include "app/editions.h"

#include <fmt/core.h>

#include <stdexcept>

#include "content/scenes/career/main_scene.h"
#include "content/scenes/levels/level_game.h"

namespace kerb {
namespace {

constexpr Edition kEditions[] = {
    {"taxi-2", "com.tarnwick.taxi.two", RegisterCareerScenes},
    {"driving-simulator", "com.tarnwick.car.driving.simulator", RegisterCareerScenes},
    {"taxi-1", "com.tarnwick.taxi.simulator", RegisterCareerScenes},
    {"bus-1", "com.tarnwick.bus.simulator", RegisterCareerScenes},
    {"levels", "com.tarnwick.levels", RegisterLevelGameScenes},
};

}  // namespace

const Edition& FindEdition(std::string_view name) {
    std::string known;
    for (const Edition& edition : kEditions) {
        // The reference points into the static table, so callers may keep it for the whole run.
        if (edition.name == name) return edition;
        known += fmt::format("{}{}", known.empty() ? "" : ", ", edition.name);
    }
    throw std::runtime_error(fmt::format("there is no edition \"{}\"; choose one of {}", name, known));
}

}  // namespace kerb
