// Costs of the engine core as the world grows:
// - per-frame dispatch, 100 components per object and one per object, at 10,000 and 100,000
//   components (target: at most 10 ns per component at 100,000 with one per object; no allocation
//   in a steady frame, counted with the phase handlers of the routine scheduler in place);
// - copying a template of 20 objects and 40 components, the copy's destroy included, alone and with
//   100,000 other objects in the world;
// - destroying one object of 5 components in a world of 100,000 (target: at most 5 us, the same in
//   any world);
// - loading and unloading a scene of 10,000 and 100,000 objects of 3 components, first frame
//   included (target: unloading at most twice loading);
// - loading 30,000 objects of 3 components while per-frame components of a later execution order
//   already run (target: at most 1 us per object);
// - tearing down a runtime of 100,000 objects (target: linear).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scenes/SceneManager.h"

// Every allocation of the process, for the allocations a frame makes. (g++ takes the malloc inside
// the replaced operator new for a mismatch with the free inside the replaced delete.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<long long> g_allocations{0};
void* Allocate(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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

// Destroys batches of 100 started objects of 5 components (two of them per-frame) at once.
void BM_DestroyObjectOf5Components(benchmark::State& state) {
    constexpr int kBatch = 100;
    Runtime rt;
    FillWorld(static_cast<int>(state.range(0)));
    std::vector<SceneObject*> batch(kBatch);
    double spent = 0;
    for (auto _ : state) {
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
        const double batchTime = Seconds(t);
        spent += batchTime;
        state.SetIterationTime(batchTime);
    }
    state.counters["us_per_destroy"] = spent / (static_cast<double>(state.iterations()) * kBatch) * 1e6;
}
BENCHMARK(BM_DestroyObjectOf5Components)
    ->ArgName("world")
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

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
        auto t = Clock::now();
        scenes.LoadScene("World", LoadSceneMode::Additive);
        rt.Step(0.016f);  // loads at the end of this frame
        rt.Step(0.016f);  // the first frame of the new objects
        const double loaded = Seconds(t);
        t = Clock::now();
        scenes.UnloadSceneAsync("World");
        rt.Step(0.016f);
        const double unloaded = Seconds(t);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
