// Character controller figures over the game's humanoid rig: one body's frame (Move with the
// behaviour chain, the physics step's grounded test and the after-frame pass: look target, body aim,
// first-person camera, IK follow, hands IK) on flat ground beside 300 box colliders, and one
// automatic-aiming choice over 100 registered receivers, 20 of them creatures in range.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "Game/Character/Humanoid/Aiming.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "HumanoidRigBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using Game::Character::Humanoid::MoveState;
using ReceiverList = SciptableObjects::SerializableList::DamageReceiverList;

namespace {

void Boxes(int count) {
    auto* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        const float radius = 5.0f + static_cast<float>(i % 30);
        auto* box = SceneObject::Create("Box");
        box->GetTransform().SetPosition({radius * std::cos(angle), 0.5f, radius * std::sin(angle)});
        box->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
}

void BM_ControllerFrameOneBody(benchmark::State& state) {
    Runtime rt;
    Boxes(static_cast<int>(state.range(0)));
    SceneObject* body = SceneObject::Create("Body");
    auto rig = Content::Scenes::HumanoidRigBuilder::Build(*body, std::make_shared<ReceiverList>("Receivers"));
    auto* controller = rig.controller;
    auto* origin = rig.lookRig->GetComponent<Patterns::Portable::Cameras::FollowTarget>();
    rig.handsIk->SetActivePair(Game::Character::PlayerAttack::AttackType::Bow);
    const float dt = 1.0f / 60.0f;
    rt.Step(dt);
    rig.capsule->Move({0, -1, 0});
    // The standing turn's information line is not what is measured.
    const LogLevel filter = Debug::Filter();
    Debug::SetFilter(LogLevel::Warning);

    for (auto _ : state) {
        controller->OnPhysicsStep();
        controller->LookDelta({3.0f, 0.0f});  // the body walks a small circle
        controller->Move({0, 1}, MoveState::Run);
        origin->Sync();  // the look rig's own after-frame step
        controller->OnAfterFrame();
    }
    Debug::SetFilter(filter);
    state.counters["distance_from_start"] = body->GetTransform().Position().Magnitude();
}
// The argument is the number of boxes (0: the body alone, for comparison).
BENCHMARK(BM_ControllerFrameOneBody)->Arg(300)->Arg(0)->Unit(benchmark::kMicrosecond);

// 100 receivers in the registry: 20 creatures in range and in view, 40 creatures beyond the radius,
// 40 destroyable objects (no behaviour component) in range.
void BM_AimingGetEnemy(benchmark::State& state) {
    Runtime rt;
    auto list = std::make_shared<ReceiverList>("Receivers");
    Game::Character::Humanoid::Aiming aiming(nullptr);
    aiming.DamageReceiverList = list;
    aiming.camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    aiming.aimingRadius = 15.0f;
    aiming.screenBounds.centerPivot = {0.5f, 0.5f};
    aiming.screenBounds.extents = aiming.screenBounds.Center() + Vector2(300, 300);
    const LogLevel filter = Debug::Filter();
    Debug::SetFilter(LogLevel::Error);  // receivers without an armour row warn once each
    for (int i = 0; i < 100; ++i) {
        const int group = i % 5;  // 0: creatures in range, 1-2: creatures beyond, 3-4: objects in range
        const bool creature = group < 3;
        const bool inRange = group == 0 || group > 2;
        const float z = inRange ? 3.0f + static_cast<float>(i % 10) : 20.0f + static_cast<float>(i % 10);
        Game::CombatSystem::DamageReceiver* receiver = nullptr;
        {
            Runtime::Batch batch(rt);
            SceneObject* o = SceneObject::Create("R" + std::to_string(i));
            o->GetTransform().SetPosition({static_cast<float>(i % 7) * 0.3f - 1.0f, 0, z});
            o->AddComponent<Patterns::ECS::GameEntity>();
            receiver = o->AddComponent<Game::CombatSystem::DamageReceiver>();
            receiver->_damagableList = list;
        }
        auto balance = std::make_shared<Game::DataBase::Classes::SourceBalance>("R");
        balance->SetMaxHealth(10);
        balance->SetFoodChain(i % 3 == 0 ? 40 : 30);
        receiver->Initialize(balance, "R");
        if (creature) receiver->Entity()->CreateAndAdd<Game::Core::Development::Components::BehaviourComponent>();
    }
    Debug::SetFilter(filter);
    int taken = 0;
    for (auto _ : state) {
        auto* enemy = aiming.GetEnemy();
        taken += enemy ? 1 : 0;
        benchmark::DoNotOptimize(enemy);
    }
    state.counters["taken"] = static_cast<double>(taken) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AimingGetEnemy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
