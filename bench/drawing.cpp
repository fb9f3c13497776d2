// The frame drawn on demand over the reference scene (an island, 1,000 world entities, a base of 300
// parts, 20 full chests) with the game canvas shown: one iteration draws one whole frame (the 3D pass,
// then the canvases) at the benchmark's size, as a capture does. Target: at most 300 ms at 1920x1080.
// A run that captures nothing draws nothing, so the game's own frame pays nothing for this.
#include <benchmark/benchmark.h>

#include <string>

#include "ReferenceSceneBuilder.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameDrawing.h"
#include "support/GameSession.h"

namespace {

// One game for every size (a process plays one session), built in main.
Bench::GameSession* g_session = nullptr;

void BM_DrawFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Bench::GameSession& session = *g_session;
    if (!session.Ready()) {
        state.SkipWithError(("the game did not reach the player: " + session.Problem()).c_str());
        return;
    }
    Engine::Screen::SetResolution(width, height);
    Engine::FrameStats stats;
    for (auto _ : state) {
        Engine::FrameBuffer frame = Engine::FrameDrawing::Draw(width, height);
        benchmark::DoNotOptimize(frame.Pixels().data());
        stats = Engine::FrameDrawing::LastStats();
    }
    state.counters["cameras"] = stats.cameras;
    state.counters["canvases"] = stats.canvases;
    state.counters["graphics"] = stats.graphics;
    state.counters["errors"] = session.errorCount;
}
BENCHMARK(BM_DrawFrame)->Args({1920, 1080})->Args({960, 540})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        Bench::GameSession session("drawing", 7);
        if (session.Ready()) {
            Content::Scenes::ReferenceSceneBuilder::Build();
            for (int i = 0; i < 10; ++i) session.Runtime().Step(Bench::GameSession::FrameDelta);
        }
        g_session = &session;
        benchmark::RunSpecifiedBenchmarks();
        g_session = nullptr;
        Engine::Screen::ResetDefaults();
    }
    benchmark::Shutdown();
    return 0;
}
