// Interaction selection: one refresh (InteractionSelectionController::UpdateObjects) over 500
// registered options spread over a 100 x 100 unit island, a few of them within reach of the
// interaction point (target: at most 20 us per refresh). Options carry a box collider, as world
// objects do; a second run has options without one.
#include <benchmark/benchmark.h>

#include <random>

#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace Game::Interaction;

struct Option : InteractionObject<Engine::Component> {
    void Use() override {}
};

void Refresh(benchmark::State& state, bool withColliders) {
    Engine::Runtime rt;
    InteractionController* controller = nullptr;
    {
        Engine::Runtime::Batch batch(rt);
        controller = Engine::SceneObject::Create("Interaction")->AddComponent<InteractionController>();
        Engine::SceneObject::Create("InteractionTrigger")->AddComponent<InteractionTriggerModule>();
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-50.0f, 50.0f);
        for (int i = 0; i < 500; ++i) {
            Engine::SceneObject* o = Engine::SceneObject::Create("Option");
            // Every 100th stands within reach.
            o->GetTransform().SetPosition(i % 100 == 0 ? Engine::Vector3(0.1f * static_cast<float>(i / 100), 0, 0.3f)
                                                       : Engine::Vector3(across(random), 0, across(random)));
            if (withColliders) o->AddComponent<Engine::BoxCollider>();
            o->AddComponent<Option>();
        }
    }
    rt.Step(1.0f / 60.0f);
    InteractionSelectionController& selection = controller->SelectionController();
    for (auto _ : state) {
        selection.UpdateObjects();
        benchmark::DoNotOptimize(selection.Closest());
    }
    if (!selection.Closest()) state.SkipWithError("no option selected");
}

void BM_RefreshFiveHundredOptions(benchmark::State& state) { Refresh(state, true); }
void BM_RefreshFiveHundredOptionsWithoutColliders(benchmark::State& state) { Refresh(state, false); }

}  // namespace

BENCHMARK(BM_RefreshFiveHundredOptions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshFiveHundredOptionsWithoutColliders)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
