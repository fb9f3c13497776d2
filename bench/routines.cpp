// Resuming many routines that each wait one frame: the cost per routine per frame at 1,000, 10,000
// and 100,000 (target: at most 15 ns at 10,000 and 20 ns at 100,000).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "support/Checked.h"

namespace {

struct Host : Engine::Component {};

// Never returns, so each started routine is still waiting at every later Step. It writes through
// `ticks` on each resume, so the counter has to outlive the runtime; both callers declare it
// outside the runtime's block.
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
        // The inner block destroys the runtime while the test clock is still installed; the
        // previous source comes back only afterwards.
        Engine::Runtime rt;
        const int count = static_cast<int>(state.range(0));
        // spread over 100 hosts, as a scene would
        std::vector<Host*> hosts;
        for (int i = 0; i < 100; ++i) hosts.push_back(Engine::SceneObject::Create("Host")->AddComponent<Host>());
        // The index wraps at 100, so 1,000 routines put 10 on each host and 100,000 put 1,000 on
        // each.
        for (int i = 0; i < count; ++i)
            (void)Engine::StartRoutine(hosts[static_cast<size_t>(i % 100)], EveryFrame(&ticks));
        // One untimed step first keeps any extra cost of the frame after the starts out of the
        // figure.
        rt.Step(1.0f / 60.0f);
        for (auto _ : state) rt.Step(1.0f / 60.0f);
        state.SetItemsProcessed(state.iterations() * count);
        // The rate is resumes per second and kInvert turns it into seconds per resume, so 15 ns is
        // held as 1.5e-8.
        state.counters["ns_per_routine"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    benchmark::DoNotOptimize(ticks);
    Engine::Clock::SetSource(previous);
}
BENCHMARK(BM_ResumeRoutinesWaitingOneFrame)
    ->ArgName("routines")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Checked: the time per routine at 100,000 over the time at 10,000 (the same number of resumes on
// each side, the sizes alternating), median of three.
double SecondsPerRoutine(int count) {
    auto clock = std::make_shared<Engine::TestClockSource>();
    auto previous = Engine::Clock::SetSource(clock);
    long ticks = 0;
    double seconds = 0;
    {
        Engine::Runtime rt;
        std::vector<Host*> hosts;
        for (int i = 0; i < 100; ++i) hosts.push_back(Engine::SceneObject::Create("Host")->AddComponent<Host>());
        for (int i = 0; i < count; ++i)
            (void)Engine::StartRoutine(hosts[static_cast<size_t>(i % 100)], EveryFrame(&ticks));
        rt.Step(1.0f / 60.0f);
        // 10,000 routines give 100 frames and 100,000 give 10, a million resumes either way.
        // `count` must not exceed 1,000,000, or `frames` becomes zero and so does the divisor
        // below.
        const int frames = 1000000 / count;
        const auto t = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) rt.Step(1.0f / 60.0f);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count() / (frames * count);
    }
    benchmark::DoNotOptimize(ticks);
    Engine::Clock::SetSource(previous);
    return seconds;
}
void BM_RatioRoutineGrowth(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> ratios;
        for (int round = 0; round < 3; ++round) {
            const double small = SecondsPerRoutine(10000);
            ratios.push_back(SecondsPerRoutine(100000) / small);
        }
        // The expected growth comes from the two targets: 20 ns over 15 ns, about 1.33.
        Checked::Ratio(state, "growth_100k_over_10k", Checked::Median(ratios), 20.0 / 15.0, 6.0);
    }
}
BENCHMARK(BM_RatioRoutineGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Checked::Main(argc, argv); }
