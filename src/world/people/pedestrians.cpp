/*
 * Sets a walker down on a road on request: the static entry passes the call to the live instance,
 * which takes a figure from `GetNPC`, gives it its points and then activates it.
 */
#include "world/people/pedestrians.h"

#include "platform/core.h"
#include "world/people/walker.h"
#include "world/traffic/line_generator.h"

namespace kerb {

bool Ridu2017TrafficNPCMenager::CreateNPC(Ref<Object> detector,
                                          Ref<Ridu2017TrafficLineGenerator> lineGenerator) {
    if (detector && lineGenerator && INSTANCE) INSTANCE->CreateNewNPC(detector, lineGenerator);
    return true;
}

void Ridu2017TrafficNPCMenager::CreateNewNPC(Ref<Object> detector,
                                             Ref<Ridu2017TrafficLineGenerator> lineGenerator) {
    const Ref<Object> figure = GetNPC();
    if (!figure) return;
    figure->SetParent(detector->Parent());
    figure->SetLocalEuler({0, 180, 0});

    const bool isLeft = Random().Range(-100, 100) > 0;
    const auto road = detector->GetInParents<Ridu2017TrafficLineGenerator>();
    const auto walker = figure->Get<Ridu2017NPC>();
    walker->lineGenerator = lineGenerator;
    // All three positions must be set before activation, because the walker moves to its road
    // position as it starts.
    walker->SetStartPosition(road->GetStartPosition(road->isFourLine, isLeft));
    walker->SetTargetPosition(road->GetTargetPosition(road->isFourLine, isLeft));
    walker->SetRoadPosition(road->GetRoadPosition(road->isFourLine, isLeft, detector));
    figure->SetActive(true);
    // The walker takes this back itself, through `DestroyNPC`, once it is out of range.
    ++counter;
}

}  // namespace kerb
