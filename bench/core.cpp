// Per-frame hook dispatch and template copying.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

using namespace Engine;

namespace {
struct Ticker : Component {
    int n = 0;
    void OnFrame() override { ++n; }
};
struct Data : Component {
    int a = 1;
    float b = 2.0f;
    Ref<SceneObject> link;
};

void BM_FrameDispatch10k(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 100; ++i) {
        auto* o = SceneObject::Create("o");
        for (int j = 0; j < 100; ++j) o->AddComponent<Ticker>();
    }
    rt.Step(0.016f);
    for (auto _ : state) rt.Step(0.016f);
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch10k)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20Objects40Components(benchmark::State& state) {
    Runtime rt;
    auto* root = SceneObject::Create("tpl", rt.TemplateScene());
    root->SetActive(false);
    SceneObject* prev = root;
    for (int i = 0; i < 19; ++i) {
        auto* o = SceneObject::Create("part");
        o->GetTransform().SetParent(&(i % 3 == 0 ? root : prev)->GetTransform(), false);
        prev = o;
    }
    int k = 0;
    while (k < 40) {
        for (auto& o : rt.Objects()) {
            if (k >= 40) break;
            if (o->GetTransform().Root() != &root->GetTransform()) continue;
            auto* d = o->AddComponent<Data>();
            d->link = root;
            ++k;
        }
    }
    root->SetActive(true);
    for (auto _ : state) {
        SceneObject* copy = rt.Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        rt.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate20Objects40Components)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
