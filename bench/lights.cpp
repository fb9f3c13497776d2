// The fires' point lights: one frame's hand-over of the first four of six point lights to the shaders.
#include <benchmark/benchmark.h>

#include <string>

#include "Shaders/GameFire.h"
#include "Shaders/PointLightManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace {

// Six fires stand at x = 0 to 5, and only SetShader runs in the timed loop. The two counters, read
// once afterwards, show what was handed over: how many lights the manager knows, and the fourth x
// in the shader array, which is 3 if the lights go over in creation order.
void BM_PointLightManagerSetShader(benchmark::State& state) {
    Engine::Runtime rt;
    auto* manager = Engine::SceneObject::Create("PointLights")->AddComponent<Shaders::PointLightManager>();
    for (int i = 0; i < 6; ++i) {
        Engine::SceneObject* fire = Engine::SceneObject::Create("Fire" + std::to_string(i));
        fire->GetTransform().SetPosition({static_cast<float>(i), 1.0f, 2.0f});
        fire->AddComponent<Engine::Light>();
        // GameFire is added and reset while its object is inactive, so activation meets a
        // component already reset.
        fire->SetActive(false);
        fire->AddComponent<Shaders::GameFire>()->Reset();
        fire->SetActive(true);
    }
    for (auto _ : state) {
        manager->SetShader();
        benchmark::ClobberMemory();
    }
    state.counters["lights"] = static_cast<double>(manager->AllLights().size());
    state.counters["x3"] = Engine::Shader::GetGlobalFloatArray("custom_4LightPosX0")[3];
}
BENCHMARK(BM_PointLightManagerSetShader);

}  // namespace

BENCHMARK_MAIN();
