// Raising a code event with 10 handlers (target: at most 200 ns per raise, unchanged by the cheaper
// subscriptions), and subscribing 10,000 handlers to one event (target: at most 10 ms), then
// removing them again by token, oldest first and newest first; and 10,000 removals by (subscriber,
// method) from an event of 10,000 and of 100,000 handlers, in either order (target: at most 10 ms,
// the same at 100,000 as at 10,000).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/events/Event.h"
#include "support/Checked.h"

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

// 10,000 removals by (subscriber, method) from an event of `handlers` subscribers, oldest or newest
// first; only the removals are timed.
void RemoveByPair(benchmark::State& state, bool newestFirst) {
    const int handlers = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Subscriber>> subs;
    for (int i = 0; i < handlers; ++i) subs.push_back(std::make_shared<Subscriber>());
    for (auto _ : state) {
        state.PauseTiming();
        auto e = std::make_unique<Engine::Event<int>>();
        for (auto& s : subs) e->Add(s, &Subscriber::OnValue);
        state.ResumeTiming();
        for (int i = 0; i < kHandlers; ++i) {
            const int at = newestFirst ? handlers - 1 - i : i;
            e->Remove(subs[static_cast<std::size_t>(at)], &Subscriber::OnValue);
        }
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
}
void BM_Remove10000ByPairOldestFirst(benchmark::State& state) { RemoveByPair(state, false); }
void BM_Remove10000ByPairNewestFirst(benchmark::State& state) { RemoveByPair(state, true); }
BENCHMARK(BM_Remove10000ByPairOldestFirst)->ArgName("handlers")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Remove10000ByPairNewestFirst)->ArgName("handlers")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Checked: the time per removal by pair at 100,000 handlers over the time at 10,000 (2,000 removals
// each, oldest first and newest first, the sizes alternating), medians of three.
double SecondsToRemoveByPair(int handlers, bool newestFirst) {
    constexpr int kRemovals = 2000;
    std::vector<std::shared_ptr<Subscriber>> subs;
    for (int i = 0; i < handlers; ++i) subs.push_back(std::make_shared<Subscriber>());
    Engine::Event<int> e;
    for (auto& s : subs) e.Add(s, &Subscriber::OnValue);
    const auto t = std::chrono::steady_clock::now();
    for (int i = 0; i < kRemovals; ++i)
        e.Remove(subs[static_cast<std::size_t>(newestFirst ? handlers - 1 - i : i)], &Subscriber::OnValue);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
void BM_RatioRemoveByPairGrowth(benchmark::State& state) {
    for (auto _ : state)
        for (bool newestFirst : {false, true}) {
            std::vector<double> ratios;
            for (int round = 0; round < 3; ++round) {
                const double small = SecondsToRemoveByPair(10000, newestFirst);
                const double large = SecondsToRemoveByPair(100000, newestFirst);
                ratios.push_back(large / small);
            }
            Checked::Ratio(state, newestFirst ? "growth_newest_first" : "growth_oldest_first", Checked::Median(ratios),
                           1.0, 6.0);
        }
}
BENCHMARK(BM_RatioRemoveByPairGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Checked::Main(argc, argv); }
