// Timed effects and experience.
// - A carrier's frame step with 20 running continuous effects, each reporting its progress to its
//   record (target: at most 2 us).
// - AddExperience with six subscribers and a level change (target: at most 3 us).
// - CalculateLevel over the sample level rows (target: at most 100 ns).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "engine/io/Paths.h"
#include "EntityWorld.h"

namespace {

using namespace Effects::PowerupEffects;
using Game::Player::PlayerLevelManager;

// Loses a little progress each frame and reports it, never completing within a run.
class DrainEffect : public ContinuousEffect {
public:
    ENGINE_SETTINGS_ASSET(DrainEffect)
    void Execute() override {
        SetProgress(Progress() - 1e-9f);
        InvokeOnProgressUpdated();
    }
};

void MakeRoot() {
    Engine::Paths::SetAssetsFolder(ISLES_CONTENT_DIR);
    Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
}

void BM_CarrierFrameWithTwentyContinuousEffects(benchmark::State& state) {
    Bench::EntityWorld world("survival-effects", MakeRoot);
    {
        Engine::Runtime::Batch batch(world.Runtime());
        auto* host = Engine::SceneObject::Create("Effects");
        host->AddComponent<EffectsFactory>();
        auto* controller = host->AddComponent<EffectsController>();
        host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(controller)};
    }
    world.Runtime().Step(1.0f / 60.0f);
    auto* carrier = Engine::SceneObject::Create("Player")->AddComponent<EffectsHandlerComponent>();
    for (int i = 0; i < 20; ++i) {
        auto effect = std::make_shared<DrainEffect>();
        effect->_effectId = "drain" + std::to_string(i);
        carrier->ApplyEffect(effect);
    }
    if (carrier->Effects().size() != 20) state.SkipWithError("the effects did not start");
    for (auto _ : state) carrier->OnFrame();
}
BENCHMARK(BM_CarrierFrameWithTwentyContinuousEffects)->Unit(benchmark::kMicrosecond);

// The level manager over the sample rows and a fresh slot.
class LevelWorld {
public:
    LevelWorld() : world_("survival-level", MakeRoot) {
        level = Engine::SceneObject::Create("Player")->AddComponent<PlayerLevelManager>();
        level->Experience();
        level->CalculateLevel(0.0f);  // builds the curve
    }
    PlayerLevelManager* level = nullptr;

private:
    Bench::EntityWorld world_;
};

void BM_AddExperienceWithSixSubscribersAndALevelChange(benchmark::State& state) {
    LevelWorld world;
    float sink = 0.0f;
    const auto count = [&sink](float v) { sink += v; };
    PlayerLevelManager::OnLevelUp().Add(count);
    PlayerLevelManager::OnLevelUpdate().Add(count);
    PlayerLevelManager::OnExperienceAdd().Add(count);
    PlayerLevelManager::OnExperienceDelta().Add(count);
    PlayerLevelManager::OnExperienceDelta().Add(count);
    world.level->OnLevelChanged().Add([&sink](std::int32_t l) { sink += static_cast<float>(l); });
    float step = 100.0f;  // between levels 1 and 2 of the sample rows, every time
    for (auto _ : state) {
        world.level->AddExperience(step);
        step = -step;
    }
    benchmark::DoNotOptimize(sink);
    PlayerLevelManager::OnLevelUp().Clear();
    PlayerLevelManager::OnLevelUpdate().Clear();
    PlayerLevelManager::OnExperienceAdd().Clear();
    PlayerLevelManager::OnExperienceDelta().Clear();
}
BENCHMARK(BM_AddExperienceWithSixSubscribersAndALevelChange)->Unit(benchmark::kMicrosecond);

void BM_CalculateLevel(benchmark::State& state) {
    LevelWorld world;
    float experience = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.level->CalculateLevel(experience));
        experience = experience > 3000.0f ? 0.0f : experience + 37.0f;
    }
}
BENCHMARK(BM_CalculateLevel)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
