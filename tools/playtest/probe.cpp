#include "playtest/probe.h"

#include "career/state/car_settings.h"
#include "career/state/data_store.h"
#include "career/state/gameplay_manager.h"

namespace kerb {
namespace {

void CollectCalled(const std::vector<Ref<Object>>& objects, std::string_view name,
                   std::vector<Ref<Object>>& found) {
    const auto isOfClass = [name](const auto& component) { return component->Type().name == name; };
    for (const Ref<Object>& object : objects) {
        if (!object->IsActive()) continue;
        if (object->name == name || std::ranges::any_of(object->Components(), isOfClass))
            found.push_back(object);
        CollectCalled(object->Children(), name, found);
    }
}

GameState ReadCareer() {
    return {.wallet = Ridu2017DataStore::WALLET,
            .fuel = Ridu2017CarSettings::GetFuel(),
            .condition = Ridu2017CarSettings::GetCondition(),
            .isRiding = !Ridu2017GameplayMenager::carIsEmpty};
}

}  // namespace

GameState ReadState() { return Ridu2017CarSettings::INSTANCE ? ReadCareer() : GameState{}; }

Ref<Object> PlayerVehicle() { return FindObjectWithTag("Player"); }

std::vector<Ref<Object>> ObjectsCalled(std::string_view name) {
    std::vector<Ref<Object>> found;
    CollectCalled(RootObjects(), name, found);
    return found;
}

}  // namespace kerb
