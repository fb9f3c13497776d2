// Costs of the engine core as the world grows:
// - per-frame dispatch, 100 components per object and one per object, at 10,000 and 100,000
//   components (target: at most 10 ns per component at 100,000 with one per object; no allocation
//   in a steady frame, counted with the phase handlers of the routine scheduler in place);
// - the same in the world the game has: one per-frame component among three per object (mixed,
//   target at most 10 ns at 100,000), and after objects came and went (churned: a random half
//   destroyed and made again, three times, with objects of other classes made between; target at
//   most 15 ns at 100,000);
// - copying a template of 20 objects and 40 components, the copy's destroy included, alone and with
//   100,000 other objects in the world;
// - destroying one object of 5 components in a world of 1,000, 10,000 and 100,000, and in a churned
//   mixed world of 1,000 and 100,000 (target: at most 5 us, within 1.5 times between 1,000 and
//   100,000);
// - loading and unloading a scene of 10,000 and 100,000 objects of 3 components, first frame
//   included (target: unloading at most twice loading);
// - loading 30,000 objects of 3 components while per-frame components of a later execution order
//   already run (target: at most 1 us per object);
// - tearing down a runtime of 100,000 objects (target: linear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/SceneManager.h"
#include "support/Checked.h"
#include "support/CountingAllocator.h"

using Bench::g_allocations;

using namespace Engine;

namespace {
struct Ticker : Component {
    int n = 0;
    void OnFrame() override { ++n; }
};
// Runs after the others: scenes loaded later bring components that sort before it.
struct LateTicker : Component {
    static constexpr int ExecutionOrder = 100;
    int n = 0;
    void OnFrame() override { ++n; }
};
struct Data : Component {
    int a = 1;
    float b = 2.0f;
    Ref<SceneObject> link;
};
struct Listener : Component {
    int enabled = 0;
    void OnEnable() override { ++enabled; }
};

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Objects of one per-frame component, plus a data and a listener component: a typical world object.
void FillWorld(int objects) {
    for (int i = 0; i < objects; ++i) {
        auto* o = SceneObject::Create("w");
        o->AddComponent<Ticker>();
        o->AddComponent<Data>();
        o->AddComponent<Listener>();
    }
}

void BM_FrameDispatch(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int perObject = static_cast<int>(state.range(1));
    Runtime rt;
    RoutineScheduler::Of(rt);  // its phase handlers run every frame
    for (int i = 0; i < objects; ++i) {
        auto* o = SceneObject::Create("o");
        for (int j = 0; j < perObject; ++j) o->AddComponent<Ticker>();
    }
    rt.Step(0.016f);
    rt.Step(0.016f);
    const long long before = g_allocations.load();
    for (auto _ : state) rt.Step(0.016f);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / frames;
    state.counters["ns_per_component"] =
        benchmark::Counter(frames * objects * perObject, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)
    ->ArgNames({"objects", "per_object"})
    ->Args({100, 100})
    ->Args({1000, 100})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond);

// One per-frame component among three per object; `churn` rounds then destroy a random half of the
// objects (at the end of a frame, as the game does) and make as many again, with objects of other
// classes made in between, as drops and effects would.
void BuildMixedWorld(Runtime& rt, int objects, int churn) {
    std::vector<SceneObject*> world;
    auto make = [&] {
        auto* o = SceneObject::Create("w");
        o->AddComponent<Data>();
        o->AddComponent<Ticker>();
        o->AddComponent<Listener>();
        return o;
    };
    for (int i = 0; i < objects; ++i) world.push_back(make());
    rt.Step(0.016f);
    std::mt19937 random(7);
    std::vector<SceneObject*> others;
    for (int round = 0; round < churn; ++round) {
        std::shuffle(world.begin(), world.end(), random);
        for (std::size_t i = 0; i < world.size() / 2; ++i) rt.Destroy(world[i]);
        for (SceneObject* o : others) rt.Destroy(o);
        others.clear();
        rt.Step(0.016f);
        for (std::size_t i = 0; i < world.size() / 2; ++i) {
            world[i] = make();
            if (i % 4 == 0) {
                auto* other = SceneObject::Create("drop");
                other->AddComponent<Data>();
                other->AddComponent<LateTicker>();
                others.push_back(other);
            }
        }
        rt.Step(0.016f);
    }
    for (SceneObject* o : others) rt.Destroy(o);
    rt.Step(0.016f);
    rt.Step(0.016f);
}

void BM_FrameDispatchMixed(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Runtime rt;
    RoutineScheduler::Of(rt);
    BuildMixedWorld(rt, objects, static_cast<int>(state.range(1)));
    for (auto _ : state) rt.Step(0.016f);
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatchMixed)
    ->ArgNames({"objects", "churn"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 3})
    ->Args({100000, 3})
    ->Unit(benchmark::kMicrosecond);

SceneObject* MakeTemplate(Runtime& rt) {
    auto* root = SceneObject::Create("tpl", rt.TemplateScene());
    root->SetActive(false);
    std::vector<SceneObject*> parts{root};
    for (int i = 0; i < 19; ++i) {
        auto* o = SceneObject::Create("part", rt.TemplateScene());
        o->GetTransform().SetParent(&parts[static_cast<std::size_t>(i % 3 == 0 ? 0 : i)]->GetTransform(), false);
        parts.push_back(o);
    }
    for (int k = 0; k < 40; ++k) parts[static_cast<std::size_t>(k % 20)]->AddComponent<Data>()->link = root;
    parts[1]->AddComponent<Ticker>();
    root->SetActive(true);  // copies run their creation and enable hooks
    return root;
}

void BM_InstantiateAndDestroy20Objects40Components(benchmark::State& state) {
    Runtime rt;
    FillWorld(static_cast<int>(state.range(0)));
    SceneObject* root = MakeTemplate(rt);
    rt.Step(0.016f);
    for (auto _ : state) {
        SceneObject* copy = rt.Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        rt.DestroyImmediate(copy);
    }
}
BENCHMARK(BM_InstantiateAndDestroy20Objects40Components)
    ->ArgName("world")
    ->Arg(0)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Makes a batch of 100 started objects of 5 components (two of them per-frame) and destroys them at
// once: the seconds the destroys took.
double DestroyBatch(Runtime& rt, std::vector<SceneObject*>& batch) {
    for (auto& o : batch) {
        o = SceneObject::Create("victim");
        o->AddComponent<Ticker>();
        o->AddComponent<LateTicker>();
        o->AddComponent<Data>();
        o->AddComponent<Data>();
        o->AddComponent<Listener>();
    }
    rt.Step(0.016f);  // they start and join the hook lists
    const auto t = Clock::now();
    for (SceneObject* o : batch) rt.DestroyImmediate(o);
    return Seconds(t);
}
constexpr int kBatch = 100;

// A batch destroyed per iteration, in the world `rt` holds.
void DestroyBatches(benchmark::State& state, Runtime& rt) {
    std::vector<SceneObject*> batch(kBatch);
    double spent = 0;
    for (auto _ : state) {
        const double batchTime = DestroyBatch(rt, batch);
        spent += batchTime;
        state.SetIterationTime(batchTime);
    }
    state.counters["us_per_destroy"] = spent / (static_cast<double>(state.iterations()) * kBatch) * 1e6;
}

void BM_DestroyObjectOf5Components(benchmark::State& state) {
    Runtime rt;
    FillWorld(static_cast<int>(state.range(0)));
    DestroyBatches(state, rt);
}
BENCHMARK(BM_DestroyObjectOf5Components)
    ->ArgName("world")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

// The same in the churned mixed world of the dispatch figures, where the batch fills holes left
// across the heap.
void BM_DestroyObjectOf5ComponentsChurned(benchmark::State& state) {
    Runtime rt;
    BuildMixedWorld(rt, static_cast<int>(state.range(0)), 3);
    DestroyBatches(state, rt);
}
BENCHMARK(BM_DestroyObjectOf5ComponentsChurned)
    ->ArgName("world")
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// Loads the scene "World" with its first frame, then unloads it: the seconds of each.
std::pair<double, double> LoadAndUnloadOnce(Runtime& rt, SceneManager& scenes) {
    auto t = Clock::now();
    scenes.LoadScene("World", LoadSceneMode::Additive);
    rt.Step(0.016f);  // loads at the end of this frame
    rt.Step(0.016f);  // the first frame of the new objects
    const double loaded = Seconds(t);
    t = Clock::now();
    scenes.UnloadSceneAsync("World");
    rt.Step(0.016f);
    return {loaded, Seconds(t)};
}

// A scene of `objects` objects of 3 components through the scene manager: loaded, its first frame
// run, then unloaded. `lateWorld` per-frame components of a later execution order run throughout.
void SceneLoadAndUnload(benchmark::State& state, int objects, int lateWorld) {
    Runtime rt;
    SceneManager scenes(rt);
    for (int i = 0; i < lateWorld; ++i) {
        auto* o = SceneObject::Create("late");
        o->AddComponent<LateTicker>();
        rt.KeepAcrossLoads(o);
    }
    scenes.AddScene("World", [objects](Scene&) { FillWorld(objects); });
    rt.Step(0.016f);
    double load = 0, unload = 0;
    for (auto _ : state) {
        const auto [loaded, unloaded] = LoadAndUnloadOnce(rt, scenes);
        load += loaded;
        unload += unloaded;
        state.SetIterationTime(loaded + unloaded);
    }
    const double n = static_cast<double>(state.iterations()) * objects;
    state.counters["load_us_per_object"] = load / n * 1e6;
    state.counters["unload_us_per_object"] = unload / n * 1e6;
    state.counters["unload_per_load"] = load > 0 ? unload / load : 0.0;
}

void BM_SceneLoadAndUnload(benchmark::State& state) { SceneLoadAndUnload(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(BM_SceneLoadAndUnload)
    ->ArgName("objects")
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SceneLoadBeforeLaterOrder(benchmark::State& state) {
    SceneLoadAndUnload(state, 30000, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SceneLoadBeforeLaterOrder)
    ->ArgName("late_world")
    ->Arg(30000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Checked ratios. Building a world is what costs (most of all under the sanitizers), so each world is
// built once and measured in rounds; the smaller worlds are measured before and after the largest
// one, so that a load that comes or goes meanwhile weighs on both sides:
// - destroy: the time per destroy in a churned world of 100,000 over the time in one of 1,000;
// - dispatch: the time per per-frame component in a churned mixed world of 100,000 over one of 10,000;
// - unloading a scene of 10,000 objects over loading it.
constexpr int kRounds = 3;
double SecondsPerDestroy(Runtime& rt) {
    std::vector<SceneObject*> batch(kBatch);
    std::vector<double> batches;
    for (int i = 0; i < 15; ++i) batches.push_back(DestroyBatch(rt, batch) / kBatch);
    return Checked::Median(batches);
}
double SecondsPerDispatch(Runtime& rt, int objects) {
    const int frames = 1000000 / objects;
    const auto t = Clock::now();
    for (int f = 0; f < frames; ++f) rt.Step(0.016f);
    return Seconds(t) / (static_cast<double>(frames) * objects);
}
// The small world's figures of one kind, before and after the large world's.
struct Bracket {
    std::vector<double> destroy, dispatch;
};
void MeasureSmall(Bracket& small) {
    {
        Runtime rt;
        BuildMixedWorld(rt, 1000, 3);
        small.destroy.push_back(SecondsPerDestroy(rt));
    }
    Runtime rt;
    BuildMixedWorld(rt, 10000, 3);
    small.dispatch.push_back(SecondsPerDispatch(rt, 10000));
}
void BM_RatioCoreGrowth(benchmark::State& state) {
    for (auto _ : state) {
        Bracket small;
        MeasureSmall(small);
        std::vector<double> destroy, dispatch, unload;
        {
            Runtime rt;
            BuildMixedWorld(rt, 100000, 3);
            for (int round = 0; round < kRounds; ++round) {
                dispatch.push_back(SecondsPerDispatch(rt, 100000));
                destroy.push_back(SecondsPerDestroy(rt));
            }
        }
        MeasureSmall(small);
        const double smallDestroy = Checked::Median(small.destroy), smallDispatch = Checked::Median(small.dispatch);
        Checked::Ratio(state, "destroy_100k_over_1k", Checked::Median(destroy) / smallDestroy, 1.5, 5.0);
        Checked::Ratio(state, "dispatch_100k_over_10k", Checked::Median(dispatch) / smallDispatch, 1.5, 8.0);
        Runtime rt;
        SceneManager scenes(rt);
        scenes.AddScene("World", [](Scene&) { FillWorld(10000); });
        rt.Step(0.016f);
        for (int round = 0; round < kRounds; ++round) {
            const auto [load, unloadTime] = LoadAndUnloadOnce(rt, scenes);
            unload.push_back(unloadTime / load);
        }
        Checked::Ratio(state, "unload_over_load", Checked::Median(unload), 2.0, 6.0);
    }
}
BENCHMARK(BM_RatioCoreGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TeardownOf100000Objects(benchmark::State& state) {
    for (auto _ : state) {
        auto rt = std::make_unique<Runtime>();
        FillWorld(100000);
        rt->Step(0.016f);
        const auto t = Clock::now();
        rt.reset();
        state.SetIterationTime(Seconds(t));
    }
}
BENCHMARK(BM_TeardownOf100000Objects)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::SetFilter(Engine::LogLevel::Error);
    return Checked::Main(argc, argv);
}
