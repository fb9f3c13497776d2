// The scriptable state machine and the event assets.
// - 100 owners, each with a private copy of a tree (a root machine over 3 sub-machines of 4 states,
//   2 conditions per state, a property list): one tick of every root (target: at most 200 us in all).
// - Initialize of one private copy (target: at most 50 us).
// - ScriptableEvent<float>.Invoke with 10 subscribers (target: at most 300 ns).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/EventProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "CommonCode/Portable/StateMachine/Conditions/CooldownCondition.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsAttackCooldown.h"
#include "CommonCode/Portable/StateMachine/IMachineState.h"
#include "CommonCode/Portable/StateMachine/PriorityStateSelector.h"
#include "CommonCode/Portable/StateMachine/PropertiesStateMachine.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace {

using namespace Portable::StateMachine;
using namespace Patterns::Modularity::ScriptableModularSystem;

struct Creature : Engine::Component {};

// The shape of a creature behaviour state: a properties machine that is also a machine state.
class Node : public PropertiesStateMachine<Creature, Node>, public IMachineState<Creature> {
public:
    ENGINE_SETTINGS_ASSET(Node)
    using PropertiesStateMachine::PropertiesStateMachine;
    Creature* Entity() const override { return AbstractStateMachine::Entity(); }
    void InitializeStateData(Creature* data) override { Initialize(data); }
};

// A leaf that runs on its conditions: may start while its cooldown is over, ends once its attack
// window has closed.
class Leaf : public Node {
public:
    ENGINE_SETTINGS_ASSET(Leaf)
    using Node::Node;
    bool IsActive() override { return StateManager::IsActive(); }
    bool IsEnded() override { return StateManager::IsEnded(); }
    void Invoke() override { State<>::Invoke(); }
};

std::shared_ptr<Node> MakeTemplate() {
    auto root = std::make_shared<Node>("Behaviour");
    root->properties = std::make_shared<PropertyList>("Properties");
    for (const char* name : {"HealthTreshold", "TauntChance", "BlockChance"})
        root->properties->GetProperty<FloatProperty>(name)->DefaultValue = 0.5f;
    for (const char* name : {"OnDamageBlock", "OnTargetHit"}) root->properties->GetProperty<EventProperty>(name);
    for (int m = 0; m < 3; ++m) {
        auto machine = std::make_shared<Node>("Machine" + std::to_string(m));
        for (int s = 0; s < 4; ++s) {
            auto leaf = std::make_shared<Leaf>("State" + std::to_string(m) + std::to_string(s));
            auto cooldown = std::make_shared<Conditions::CooldownCondition>();
            cooldown->delay = 0.25f * static_cast<float>(s + 1);
            auto window = std::make_shared<Conditions::IsAttackCooldown>();
            window->Delay = 0.1f * static_cast<float>(m + 1);
            leaf->InitializeConditions({cooldown}, {window});
            machine->AddModule(leaf);
        }
        root->AddModule(machine);
    }
    return root;
}

std::shared_ptr<Node> PrivateCopy(const std::shared_ptr<Node>& templ, Creature* owner) {
    auto root = Engine::SettingsAsset::Clone(templ);
    root->Initialize(owner);
    root->InitializeSelector(std::make_shared<PriorityStateSelector<Node>>());
    return root;
}

void BM_TickHundredPrivateTrees(benchmark::State& state) {
    Engine::Runtime rt;
    auto templ = MakeTemplate();
    std::vector<std::shared_ptr<Node>> roots;
    for (int i = 0; i < 100; ++i)
        roots.push_back(PrivateCopy(templ, Engine::SceneObject::Create("Wolf")->AddComponent<Creature>()));
    for (auto _ : state) {
        rt.Time().time += 1.0 / 60.0;  // the conditions run on game time
        for (auto& root : roots) root->Invoke();
    }
    state.counters["per_owner"] = benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickHundredPrivateTrees)->Unit(benchmark::kMicrosecond);

void BM_InitializePrivateCopy(benchmark::State& state) {
    Engine::Runtime rt;
    auto templ = MakeTemplate();
    auto* owner = Engine::SceneObject::Create("Wolf")->AddComponent<Creature>();
    for (auto _ : state) benchmark::DoNotOptimize(PrivateCopy(templ, owner));
}
BENCHMARK(BM_InitializePrivateCopy)->Unit(benchmark::kMicrosecond);

void BM_FloatEventTenSubscribers(benchmark::State& state) {
    Engine::Runtime rt;
    Effects::ScriptableEvents::FloatScriptableEvent event;
    auto* listener = Engine::SceneObject::Create("Listeners");
    float sum = 0.0f;
    for (int i = 0; i < 10; ++i) event.OnExecute.Add(listener, [&sum](float v) { sum += v; });
    for (auto _ : state) event.Invoke(0.5f);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FloatEventTenSubscribers);

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::SetFilter(Engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
