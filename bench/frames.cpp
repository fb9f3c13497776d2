// The frame counters' step: the manager updating its three counters once a frame.
#include <benchmark/benchmark.h>

#include "CodeLinked/Optimization/FramesCounterManager.h"
#include "engine/core/Runtime.h"

namespace {

void BM_FramesCounterManagerStep(benchmark::State& state) {
    Engine::Runtime rt;
    auto* manager = CodeLinked::Optimization::FramesCounterManager::Instance();
    manager->GetCouner(1.0f);  // 0.3 s, 3 s and 1 s
    int changes = 0;
    for (const auto& counter : manager->Counters()) counter->OnChange.Add([&changes](int) { ++changes; });
    // 60 frames a second of real time, so each counter measures now and then and its value moves.
    double realTime = 0.0;
    int frame = 0;
    for (auto _ : state) {
        realTime += (++frame % 7 == 0) ? 0.02 : 1.0 / 60.0;
        rt.Time().unscaledTime = realTime;
        manager->OnFrame();
    }
    state.counters["changes"] = changes;
    state.counters["counters"] = static_cast<double>(manager->Counters().size());
}
BENCHMARK(BM_FramesCounterManagerStep);

}  // namespace

BENCHMARK_MAIN();
