/*
 * Checks the finished vehicle models. The first test builds each car, bus and traffic model and
 * looks for empty or broken meshes. The second opens the taxis' doors and follows the client's
 * path around the body, measuring both against the body's box collider.
 */
#include <gtest/gtest.h>

#include "career/jobs/client_pathfinding.h"
#include "career/vehicle/car_prefab.h"
#include "content/models/vehicles/catalogue.h"
#include "content/models/vehicles/traffic_models.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"

namespace kerb {
namespace {

// Searches inactive objects too, so a record is found even on a part that is switched off.
Ref<Ridu2017CarPrefab> LoadRecord(const std::string& name) {
    return Resources::LoadModel("Car_" + name)->GetInChildren<Ridu2017CarPrefab>(Inactive::Include);
}

/// A lens or door that misses the body leaves an empty mesh, and a collapsed hull numbers that are not
/// finite.
void ExpectSoundMeshes(const Object& model) {
    for (const auto& renderer : model.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const auto isFinite = [](const Vertex& vertex) {
            // One sum is enough, because an infinite or undefined part in any of the terms makes
            // the result not finite.
            return IsFinite(vertex.position + vertex.normal + Vec3(vertex.uv, 0));
        };
        EXPECT_GT(renderer->mesh->TriangleCount(), 0) << renderer->object->name;
        EXPECT_TRUE(std::ranges::all_of(renderer->mesh->vertices, isFinite)) << renderer->object->name;
    }
}

TEST(VehicleModels, EveryPartOfEveryModelHasASoundMesh) {
    RegisterVehicleModels();
    for (const auto& catalogue : {CarCatalogue(), BusCatalogue()}) {
        for (const CatalogueVehicle& vehicle : catalogue) {
            SCOPED_TRACE(vehicle.name);
            ExpectSoundMeshes(*LoadRecord(vehicle.name)->object);
        }
    }
    for (int kind = 0; kind < kTrafficKindCount; ++kind) {
        SCOPED_TRACE(kind);
        // Traffic models have no record to load; they are added to a plain object.
        const Ref<Object> body = NewObject("Car Body");
        AddTrafficModel(body, static_cast<TrafficKind>(kind));
        ExpectSoundMeshes(*body);
    }
}

TEST(VehicleModels, TaxiDoorsSwingOutwardsAndClientsWalkClearOfTheBody) {
    RegisterVehicleModels();
    for (const CatalogueVehicle& taxi : CarCatalogue()) {
        SCOPED_TRACE(taxi.name);
        const auto record = LoadRecord(taxi.name);
        // Throws if the collider is not a box, so a taxi whose body has another shape fails here.
        const auto box = std::get<Collider::Box>(record->bodyCollider->Get<Collider>()->GetShape());
        record->OpenDoor();
        // 300 degrees is 60 the other way, so this door swings out towards positive x. Both checks
        // use half the box's width alone and so count on a body centred on x = 0.
        record->door.body->SetLocalEuler({0, 300, 0});
        EXPECT_LT(record->doorFL.body->Get<MeshRenderer>()->WorldBounds().min.x, -box.size.x / 2 - 0.8f);
        EXPECT_GT(record->door.body->Get<MeshRenderer>()->WorldBounds().max.x, box.size.x / 2 + 0.8f);

        Vec3 from = record->clientDoorPosition->Position();
        for (const Ref<Object>& point : record->clientPath->Get<Ridu2017ClientPathfinding>()->points) {
            // How far the middle of this leg lies outside the box on each axis; a negative gap is
            // within its extent. Being clear on one of x and z is enough: with a half width of
            // 0.9, a midpoint at x = 1.5 has a gap of 0.6 and passes whatever its z. Height is not
            // considered.
            const Vec3 gap = glm::abs(Lerp(from, point->Position(), 0.5f) - box.center) - box.size * 0.5f;
            EXPECT_GT(std::max(gap.x, gap.z), 0.4f);
            // Each leg starts where the last one ended, and the first starts at the client's door.
            from = point->Position();
        }
    }
}

}  // namespace
}  // namespace kerb
