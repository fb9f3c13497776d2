// Resuming many routines that each wait one frame: the cost per routine per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"

namespace {

struct Host : Engine::Component {};

Engine::Routine EveryFrame(long* ticks) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++*ticks;
    }
}

void BM_ResumeRoutinesWaitingOneFrame(benchmark::State& state) {
    auto clock = std::make_shared<Engine::TestClockSource>();
    auto previous = Engine::Clock::SetSource(clock);
    long ticks = 0;
    {
        Engine::Runtime rt;
        const int count = static_cast<int>(state.range(0));
        // spread over 100 hosts, as a scene would
        std::vector<Host*> hosts;
        for (int i = 0; i < 100; ++i) hosts.push_back(Engine::SceneObject::Create("Host")->AddComponent<Host>());
        for (int i = 0; i < count; ++i)
            (void)Engine::StartRoutine(hosts[static_cast<size_t>(i % 100)], EveryFrame(&ticks));
        rt.Step(1.0f / 60.0f);
        for (auto _ : state) rt.Step(1.0f / 60.0f);
        state.SetItemsProcessed(state.iterations() * count);
        state.counters["ns_per_routine"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    benchmark::DoNotOptimize(ticks);
    Engine::Clock::SetSource(previous);
}
BENCHMARK(BM_ResumeRoutinesWaitingOneFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
