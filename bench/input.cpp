// The player's input processing: one frame step of GameInputProcessor with every map of its input
// map enabled and no input (the button steps, the active move state, the four modules; the move
// module drives a controller that does nothing, so only the processor is measured).
#include <benchmark/benchmark.h>

#include "Game/Character/Humanoid/IMoveController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

using namespace Engine;

namespace {

class IdleMover : public Component, public Game::Character::Humanoid::IMoveController {
public:
    void Move(Vector2 input, Game::Character::Humanoid::MoveState) override { last = input; }
    void MoveTo(Vector3) override {}
    void LookDelta(Vector2) override {}
    void LookAt(Vector3) override {}
    Vector2 last;
};

void BM_InputProcessorFrameNoInput(benchmark::State& state) {
    Runtime rt;
    auto* player = SceneObject::Create("Player");
    auto* processor = player->AddComponent<Game::Character::Input::GameInputProcessor>();
    auto* mover = player->AddComponent<IdleMover>();
    processor->SetController(mover);
    rt.Step(1.0f / 60.0f);
    for (auto _ : state) {
        processor->OnFrame();
        benchmark::DoNotOptimize(mover->last);
    }
}
BENCHMARK(BM_InputProcessorFrameNoInput);

}  // namespace

BENCHMARK_MAIN();
