// The build matrix around a 300-part house: 100 foundations, 100 walls of two cells between them and
// 100 floors one storey up.
// - `NewElement` of a wall on a root's dot, with the joining pieces of its neighbours hidden
//   (`DeactivateCombines`) (target: at most 50 us).
// - `DeleteElementWithDependencies` of a foundation under the house: its dependants settle (reported;
//   no slot database is open, so the row delete is not measured).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace {

using Engine::Vector3Int;
using Game::BuildSystem::BuildMatrix;
using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::MatrixManager;

// Keeps one runtime and manager for its lifetime, while `Build` can replace the house any number
// of times. Call `Build` before using `matrix` or `root`.
class House {
public:
    House() {
        Engine::Debug::SetFilter(Engine::LogLevel::Error);
        runtime_ = std::make_unique<Engine::Runtime>();
        Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
        systems->AddComponent<Game::Core::Development::Systems::GameIdentifierSystem>();
        auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
        auto* runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
        runner->_entityManager = registry;
        runner->Collect();
        manager = Engine::SceneObject::Create("Building")->AddComponent<MatrixManager>();
        runtime_->Step(1.0f / 60.0f);
    }

    // `P` lets the root be a `BuildRootObject` while sharing the setup of plain parts. The part is
    // only created here; placing it in the matrix is up to the caller.
    template <class P = BuildObjectComponent>
    P* NewPart(BuildType type, int height) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Part");
        auto* part = object->AddComponent<P>();
        part->BuildType = type;
        part->Size = {0, height, 0};
        object->AddComponent<Patterns::ECS::GameEntity>();
        // A wall gets two joints, half a cell to either side, listed as the pieces
        // `DeactivateCombines` can hide. They are children of the wall, and only the wall itself
        // goes into `parts_`.
        if (type == BuildType::Wall)
            for (float side : {-0.5f, 0.5f}) {
                Engine::SceneObject* piece = Engine::SceneObject::Create("Joint");
                piece->GetTransform().SetParent(&object->GetTransform());
                part->combineDeactivate.push_back({piece, {side, 0.0f, 0.0f}});
            }
        parts_.emplace_back(object);
        return part;
    }

    // A fresh matrix with the 300 parts; the root foundation in the middle.
    void Build() {
        Clear();
        // The cells used fit the 20 x 6 x 20 grid: x reaches 2 * 9 + 1 = 19, z reaches 18, and the
        // floors lie at height 3. The id 1 must match the `SetMatrixId` call below.
        matrix = std::make_shared<BuildMatrix>(1, Vector3Int(20, 6, 20), Engine::Quaternion::Identity());
        // Drops the previous house's matrix, so the manager never holds two with id 1.
        manager->ClearMatrixList();
        manager->AddMatrix(matrix);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                const auto put = [&](BuildObjectComponent* p, const Vector3Int& cell) {
                    matrix->SetElement(cell, p);
                    p->SetMatrixId(1);
                };
                // For i = j = 5 the root lands on {10, 0, 10}, its wall on {11, 1, 10} and its
                // floor on {10, 3, 10}. Only this cell gets a `BuildRootObject`, which is what
                // makes the cast below valid.
                BuildObjectComponent* foundation = i == 5 && j == 5 ? NewPart<BuildRootObject>(BuildType::Foundation, 1)
                                                                    : NewPart(BuildType::Foundation, 1);
                if (i == 5 && j == 5) root = static_cast<BuildRootObject*>(foundation);
                put(foundation, {2 * i, 0, 2 * j});
                put(NewPart(BuildType::Wall, 2), {2 * i + 1, 1, 2 * j});
                put(NewPart(BuildType::Floor, 1), {2 * i, 3, 2 * j});
            }
    }
    void Clear() {
        // A part may already be gone, for instance after a timed delete, so each reference is
        // tested first.
        for (auto& p : parts_)
            if (p) runtime_->DestroyImmediate(p.Get());
        parts_.clear();
    }

    MatrixManager* manager = nullptr;
    std::shared_ptr<BuildMatrix> matrix;
    // Points into the latest house; read it again after every `Build`.
    BuildRootObject* root = nullptr;

private:
    std::unique_ptr<Engine::Runtime> runtime_;
    std::vector<Engine::Ref<Engine::SceneObject>> parts_;
};

void BM_NewElementWallInto300Parts(benchmark::State& state) {
    House house;
    house.Build();
    SciptableObjects::Buildings::CarcassDot dot;
    // From the root's {10, 0, 10} this delta leads to {10, 1, 11}. The house's walls stand at odd
    // x and even z, so that cell is free.
    dot.MatrixLocalDelta = {0.0f, 1.0f, 1.0f};
    for (auto _ : state) {
        state.PauseTiming();
        BuildObjectComponent* wall = house.NewPart(BuildType::Wall, 2);
        state.ResumeTiming();
        const bool joined = house.manager->NewElement(house.root, wall, &dot);
        benchmark::DoNotOptimize(joined);
        state.PauseTiming();
        if (!joined) state.SkipWithError("the wall did not join");
        // Takes the wall out again so every iteration joins into the same 300 parts. The clock
        // must be running again when the iteration ends.
        house.matrix->RemoveElement(wall);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewElementWallInto300Parts)->Unit(benchmark::kMicrosecond);

void BM_DeleteFoundationUnder300Parts(benchmark::State& state) {
    House house;
    for (auto _ : state) {
        state.PauseTiming();
        // The delete changes the house, so each iteration needs a new one, built off the clock.
        house.Build();
        state.ResumeTiming();
        house.manager->DeleteElementWithDependencies(house.root, nullptr);
    }
}
// The library would otherwise choose the count from the timed part alone, and the untimed rebuilds
// could make the run very long.
BENCHMARK(BM_DeleteFoundationUnder300Parts)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
