// Raising a code event with 10 handlers (target: at most 200 ns per raise).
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

}  // namespace

BENCHMARK_MAIN();
