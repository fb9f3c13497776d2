// Character figures: one frame of the locomotion behaviour chain for one body on flat ground beside
// 300 box colliders, and one hands IK pass with an active weapon pose.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/Character/Humanoid/Jumping.h"
#include "Game/Character/Humanoid/MovingBehaviour.h"
#include "Game/Character/Humanoid/Sliding.h"
#include "Game/Character/Humanoid/Swimming.h"
#include "Game/Character/IK/HandsIKManager.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LimbIK.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

using namespace Engine;
using namespace Game::Character::Humanoid;

namespace {

Animator* BodyAnimator(SceneObject& o) {
    auto* a = o.AddComponent<Animator>();
    for (const char* f :
         {"MoveForward", "MoveRight", "Speed", "LuftMultiply", "HandsWeight", "LimbWeight", "BlockWeight"})
        a->AddFloat(f);
    for (const char* b : {"UpdateLuft", "IsGrounded", "Swim"}) a->AddBool(b);
    return a;
}

// Moving (the body walks a small circle), the swim check, the jump's gravity and request, the slide
// check: the behaviour calls of one frame of the character controller, capsule moves included.
void BM_BehaviourChainOneBody(benchmark::State& state) {
    Runtime rt;
    auto* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < state.range(0); ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        const float radius = 5.0f + static_cast<float>(i % 30);
        auto* box = SceneObject::Create("Box");
        box->GetTransform().SetPosition({radius * std::cos(angle), 0.5f, radius * std::sin(angle)});
        box->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    SceneObject* o = SceneObject::Create("Body");
    auto* cc = o->AddComponent<CharacterController>();
    cc->SetCenter({0, 1, 0});
    Animator* animator = BodyAnimator(*o);
    Transform* look = &SceneObject::Create("Look")->GetTransform();
    Transform* head = &SceneObject::Create("Head")->GetTransform();
    head->SetParent(&o->GetTransform(), false);
    head->SetLocalPosition({0, 1.75f, 0});

    MovingBehaviour moving;
    moving._targetRotationTransform = look;
    Swimming swimming;
    swimming.head = head;
    swimming.WaterLevel = {0, -10, 0};
    swimming.Enabled = false;
    Jumping jumping;
    jumping.animator = animator;
    Sliding sliding;
    const float dt = 1.0f / 60.0f;
    rt.Step(dt);
    cc->Move({0, -1, 0});

    float heading = 0.0f;
    for (auto _ : state) {
        heading += 3.0f;
        look->SetRotation(Quaternion::Euler(0, heading, 0));
        moving.Move(animator, cc, o->GetTransform(), {0, 1}, MoveState::Run, dt);
        benchmark::DoNotOptimize(swimming.CheckState(cc));
        jumping.UpdateGravity(cc, dt);
        jumping.Jump(MoveState::Run);
        sliding.Slide(cc, dt);
        jumping.FixedUpdateCanJump(cc);
    }
    state.counters["distance_from_start"] = o->GetTransform().Position().Magnitude();
}
// The argument is the number of boxes (0: the behaviours and capsule alone, for comparison).
BENCHMARK(BM_BehaviourChainOneBody)->Arg(300)->Arg(0)->Unit(benchmark::kMicrosecond);

// An arm of three bones below `parent`, with a limb IK aimed at a target (listed in `targets`).
LimbIK* Arm(SceneObject& parent, const std::string& name, float x, std::vector<Transform*>& targets) {
    std::vector<Transform*> bones;
    SceneObject* at = &parent;
    for (int i = 0; i < 3; ++i) {
        SceneObject* bone = SceneObject::Create(name + std::to_string(i));
        bone->GetTransform().SetParent(&at->GetTransform(), false);
        bone->GetTransform().SetLocalPosition(i == 0 ? Vector3{x, 1.4f, 0} : Vector3{0, -0.28f, 0});
        bones.push_back(&bone->GetTransform());
        at = bone;
    }
    auto* ik = SceneObject::Create(name + "IK")->AddComponent<LimbIK>();
    ik->GetSolver().SetBones(bones[0], bones[1], bones[2]);
    auto* target = &SceneObject::Create(name + "Target")->GetTransform();
    target->SetPosition({x * 0.8f, 1.0f, 0.3f});
    ik->GetSolver().SetTarget(target);
    targets.push_back(target);
    return ik;
}

// The after-frame pass with the default hands and a bow pose: an aim chain (argument 0, as the game
// scene's ranged poses) or an aim chain and both hands (argument 1). The targets move every frame, so
// every solve has a real turn to make.
void BM_HandsIKPassWithActivePair(benchmark::State& state) {
    Runtime rt;
    Game::Character::IK::HandsIKManager* manager = nullptr;
    AimIK* aim = nullptr;
    std::vector<Transform*> targets;
    {
        Runtime::Batch batch(rt);  // as a scene load: the manager's creation hook sees its IK components
        SceneObject* model = SceneObject::Create("Model");
        Animator* animator = BodyAnimator(*model);
        animator->SetFloat("HandsWeight", 0.3f);
        animator->SetFloat("LimbWeight", 0.2f);
        animator->SetFloat("BlockWeight", 0.1f);
        manager = model->AddComponent<Game::Character::IK::HandsIKManager>();
        manager->_animator = animator;
        manager->_leftHand = Arm(*model, "Left", -0.2f, targets);
        manager->_rightHand = Arm(*model, "Right", 0.2f, targets);
        aim = SceneObject::Create("BowAim")->AddComponent<AimIK>();
        manager->aimIk = {{Game::Character::PlayerAttack::AttackType::Bow, aim, nullptr, nullptr}};
        if (state.range(0) == 1) {
            manager->aimIk[0]._leftHand = Arm(*model, "BowLeft", -0.2f, targets);
            manager->aimIk[0]._rightHand = Arm(*model, "BowRight", 0.2f, targets);
        }
        std::vector<Transform*> spine;
        for (int i = 0; i < 3; ++i) {
            SceneObject* bone = SceneObject::Create("Spine" + std::to_string(i));
            bone->GetTransform().SetParent(i ? spine.back() : &model->GetTransform(), false);
            bone->GetTransform().SetLocalPosition({0, i ? 0.2f : 1.0f, 0});
            spine.push_back(&bone->GetTransform());
        }
        aim->GetSolver().SetBones(spine);
        aim->GetSolver().SetAimTransform(spine.back());
        auto* aimTarget = &SceneObject::Create("AimTarget")->GetTransform();
        aimTarget->SetPosition({3, 1.5f, 10});
        aim->GetSolver().SetTarget(aimTarget);
        targets.push_back(aimTarget);
        manager->SetActivePair(Game::Character::PlayerAttack::AttackType::Bow);
    }

    std::vector<Vector3> rest;
    for (Transform* t : targets) rest.push_back(t->Position());
    float phase = 0.0f;
    for (auto _ : state) {
        phase += 0.1f;
        const Vector3 wobble{0.1f * std::cos(phase), 0.1f * std::sin(phase), 0.0f};
        for (std::size_t i = 0; i < targets.size(); ++i) targets[i]->SetPosition(rest[i] + wobble);
        manager->OnAfterFrame();
    }
    state.counters["weapon_pose_weight"] = aim->GetSolver().LastPositionWeight();
}
BENCHMARK(BM_HandsIKPassWithActivePair)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
