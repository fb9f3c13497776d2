// Raising a code event with 10 handlers (target: at most 200 ns per raise, unchanged by the cheaper
// subscriptions), and subscribing 10,000 handlers to one event (target: at most 10 ms), then
// removing them again by token, oldest first and newest first.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/events/Event.h"

namespace {

struct Subscriber {
    int sum = 0;
    void OnValue(int v) { sum += v; }
};

void BM_RaiseTenPlainHandlers(benchmark::State& state) {
    Engine::Event<int> e;
    int sum = 0;
    for (int i = 0; i < 10; ++i) e.Add([&sum](int v) { sum += v; });
    for (auto _ : state) {
        e.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RaiseTenPlainHandlers);

void BM_RaiseTenSharedSubscribers(benchmark::State& state) {
    Engine::Event<int> e;
    std::vector<std::shared_ptr<Subscriber>> subs;
    for (int i = 0; i < 10; ++i) {
        subs.push_back(std::make_shared<Subscriber>());
        e.Add(subs.back(), &Subscriber::OnValue);
    }
    for (auto _ : state) {
        e.Raise(1);
        benchmark::DoNotOptimize(subs[0]->sum);
    }
}
BENCHMARK(BM_RaiseTenSharedSubscribers);

constexpr int kHandlers = 10000;

void BM_Subscribe10000Handlers(benchmark::State& state) {
    int sum = 0;
    for (auto _ : state) {
        Engine::Event<int> e;
        for (int i = 0; i < kHandlers; ++i) e.Add([&sum](int v) { sum += v; });
        benchmark::DoNotOptimize(e);
        state.PauseTiming();  // the event's destruction is not part of subscribing
        e.Clear();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Subscribe10000Handlers)->Unit(benchmark::kMillisecond);

// Subscribes 10,000 handlers, then removes every one by its token (oldest first unless `newestFirst`).
void SubscribeAndUnsubscribe(benchmark::State& state, bool newestFirst) {
    int sum = 0;
    std::vector<Engine::EventToken> tokens(kHandlers);
    for (auto _ : state) {
        Engine::Event<int> e;
        for (auto& t : tokens) t = e.Add([&sum](int v) { sum += v; });
        if (newestFirst)
            for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) e.Remove(*it);
        else
            for (auto& t : tokens) e.Remove(t);
        benchmark::DoNotOptimize(e);
    }
    benchmark::DoNotOptimize(sum);
}
void BM_SubscribeAndUnsubscribeOldestFirst(benchmark::State& state) { SubscribeAndUnsubscribe(state, false); }
void BM_SubscribeAndUnsubscribeNewestFirst(benchmark::State& state) { SubscribeAndUnsubscribe(state, true); }
BENCHMARK(BM_SubscribeAndUnsubscribeOldestFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubscribeAndUnsubscribeNewestFirst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
