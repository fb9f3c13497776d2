// One placement check (`ConstructController::CheckBuild`) of a wall ghost aimed into a 300-part house in one
// matrix (100 foundations, 100 walls, 100 floors, each with its box collider), snapping to the root's
// carcass (target: at most 0.1 ms). The overlap sphere of the check and one nearest-dot search are
// measured alone, for their share.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BuildingSceneContent.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Game::BuildSystem::BuildMatrix;
using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::ConstructController;
using Game::BuildSystem::MatrixManager;
using Game::BuildSystem::PlacingData;

// Assembles one house in a matrix and shares it between three benchmarks, so the full placement
// check and its two parts are measured on the same scene. The constructor goes from runtime and
// entity systems to manager, controller and camera, then to the parts, the ghost and the placing
// data, and ends with a frame and a physics sync. The placing data carries the camera and ghost
// into each check, and is asked afterwards whether the ghost connected.
class House {
public:
    House() {
        // Set before the runtime starts, so the filter already applies to whatever the set-up
        // logs.
        Engine::Debug::SetFilter(Engine::LogLevel::Error);
        runtime_ = std::make_unique<Engine::Runtime>();
        Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
        systems->AddComponent<Game::Core::Development::Systems::GameIdentifierSystem>();
        auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
        auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
        // The registry is linked, and the identifier system is already on the object, before
        // Collect runs and before the first part is created.
        runner->_entityManager = registry;
        runner->Collect();
        Engine::SceneObject* hub = Engine::SceneObject::Create("Building");
        manager = Engine::CreateChild(*hub, "MatrixManager")->AddComponent<MatrixManager>();
        placement = Engine::CreateChild(*hub, "Construct")->AddComponent<ConstructController>();
        camera = Engine::SceneObject::Create("BuildCamera");
        // Above the house, looking down at the root's side.
        camera->GetTransform().SetPosition({21.0f, 8.0f, 14.0f});
        camera->GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});

        // The id 1 is the one Put gives each part. The highest cell used is (19, 3, 18), which
        // fits the 20 x 6 x 20 size.
        matrix = std::make_shared<BuildMatrix>(1, Vector3Int(20, 6, 20), Engine::Quaternion::Identity());
        manager->AddMatrix(matrix);
        const auto carcass = Content::Scenes::BuildingSceneContent::FoundationCarcass();
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                // The root stands at world (20, 0, 20), cell (10, 0, 10).
                const bool isRoot = i == 5 && j == 5;
                BuildObjectComponent* foundation =
                    isRoot ? NewPart<BuildRootObject>(BuildType::Foundation, 1, {4.0f * i, 0.0f, 4.0f * j}, {4, 1, 4})
                           : NewPart(BuildType::Foundation, 1, {4.0f * i, 0.0f, 4.0f * j}, {4, 1, 4});
                if (isRoot) {
                    // The cast is valid because this branch runs only for the part created as a
                    // BuildRootObject.
                    root = static_cast<BuildRootObject*>(foundation);
                    root->CarcassAsset = carcass;
                }
                // A cell is 2 m wide, so 4 m parts take every second one and walls fall on the odd
                // x between them. For i = 3, j = 4 the foundation goes to (6, 0, 8), the wall to
                // (7, 1, 8) and the floor to (6, 3, 8).
                Put(foundation, {2 * i, 0, 2 * j});
                Put(NewPart(BuildType::Wall, 2, {4.0f * i + 2.0f, 2.5f, 4.0f * j}, {0.4f, 4, 4}),
                    {2 * i + 1, 1, 2 * j});
                Put(NewPart(BuildType::Floor, 1, {4.0f * i, 4.7f, 4.0f * j}, {4, 0.4f, 4}), {2 * i, 3, 2 * j});
            }
        // The wall cell at the root's front is left free for the ghost.
        for (auto& p : parts_)
            if (auto* part = p.Get(); part != root) part->SetParent(root);
        // This is the entry the loop filled for i = 5, j = 5: x = 2 * 5 + 1, z = 2 * 5. The cast
        // gives the null a part pointer type for the call.
        matrix->SetElement({11, 1, 10}, static_cast<BuildObjectComponent*>(nullptr));
        // Created after the parenting loop and never passed to Put, so the ghost is neither a
        // child of the root nor an element of the matrix.
        ghost = NewPart(BuildType::Wall, 2, {0.0f, -50.0f, 0.0f}, {0.4f, 4, 4});
        data = std::make_shared<PlacingData>(placement, &camera->GetTransform(), ghost);
        // The frame and the sync both happen during set-up, so no benchmark loop pays for them.
        runtime_->Step(1.0f / 60.0f);
        Engine::Physics::SyncTransforms();
    }

    // Creates a part of type P, by default a plain one, and returns a pointer the caller doesn't
    // own. Type, size and collider are in place before the entity component is added. Placing the
    // part in the matrix is left to Put.
    template <class P = BuildObjectComponent>
    P* NewPart(BuildType type, int height, const Vector3& position, const Vector3& bulk) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Part");
        object->GetTransform().SetPosition(position);
        auto* part = object->AddComponent<P>();
        part->BuildType = type;
        // Only the height is given: a wall of 2 starting at level 1 reaches the floor's level 3.
        // The physical extent goes to the collider instead.
        part->Size = {0, height, 0};
        object->AddComponent<Engine::BoxCollider>()->SetSize(bulk);
        object->AddComponent<Patterns::ECS::GameEntity>();
        parts_.emplace_back(part);
        return part;
    }
    // Keeps the two sides in step: the matrix entry points to the part, and the part carries that
    // matrix's id.
    void Put(BuildObjectComponent* part, const Vector3Int& cell) {
        matrix->SetElement(cell, part);
        part->SetMatrixId(1);
    }

    MatrixManager* manager = nullptr;
    ConstructController* placement = nullptr;
    Engine::SceneObject* camera = nullptr;
    std::shared_ptr<BuildMatrix> matrix;
    BuildRootObject* root = nullptr;
    BuildObjectComponent* ghost = nullptr;
    std::shared_ptr<PlacingData> data;

private:
    // Members are destroyed in reverse order, so parts_ goes before the runtime, while the shared
    // matrix and data, declared above, go after it.
    std::unique_ptr<Engine::Runtime> runtime_;
    // Holds the ghost too, since NewPart records whatever it creates.
    std::vector<Engine::Ref<BuildObjectComponent>> parts_;
};

// The house is built on the first call and kept until the program exits. The library may call a
// benchmark function several times to settle its iteration count, and those calls reuse it.
House& TheHouse() {
    static House house;
    return house;
}

void BM_CheckBuildWallInto300Parts(benchmark::State& state) {
    House& house = TheHouse();
    for (auto _ : state) benchmark::DoNotOptimize(house.placement->CheckBuild(*house.data));
    // Tests the state left by the last check. Without a snap the figure would describe a different
    // path through the check, so it is reported as an error.
    if (!house.data->IsConnected()) state.SkipWithError("the ghost did not snap");
}
BENCHMARK(BM_CheckBuildWallInto300Parts)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereOfTheCheck(benchmark::State& state) {
    House& house = TheHouse();
    // One untimed check comes first, so the data and the ghost have been through a check even when
    // this benchmark is run alone.
    house.placement->CheckBuild(*house.data);
    const auto hits = ConstructController::AimHits(*house.data, ConstructController::MaxLength);
    if (hits.empty()) {
        state.SkipWithError("nothing aimed at");
        return;
    }
    // Only the first hit is used, and its point stays fixed for the whole loop.
    const Vector3 point = hits.front().point;
    std::size_t found = 0;
    for (auto _ : state) {
        auto colliders = ConstructController::FindIntersections(house.ghost, point, Engine::Quaternion::Identity(),
                                                                house.ghost->BuildCollider());
        found = colliders.size();
        benchmark::DoNotOptimize(colliders);
    }
    state.counters["colliders"] = static_cast<double>(found);
}
BENCHMARK(BM_OverlapSphereOfTheCheck)->Unit(benchmark::kMicrosecond);

void BM_NearestDotOfTheCheck(benchmark::State& state) {
    House& house = TheHouse();
    // For the root at (20, 0, 20) this is (20, 0.5, 22), the middle of the top edge of its 4 x 1 x
    // 4 box on the +z side.
    const Vector3 point = house.root->GetTransform().Position() + Vector3(0.0f, 0.5f, 2.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(house.root->CarcassAsset->GetNearestAvailableDot(*house.root, point, BuildType::Wall));
}
BENCHMARK(BM_NearestDotOfTheCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
