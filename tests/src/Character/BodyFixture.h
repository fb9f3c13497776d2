#pragma once
// A humanoid body for the behaviour tests: a capsule (height 2, radius 0.5, its centre 1 above the
// object) with an animator that declares the parameters the character code writes, a look target,
// and ground made of box colliders. One frame has run, so game time and the frame time are set.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineFixture.h"

namespace CharacterTests {

constexpr float kDt = 1.0f / 60.0f;

class BodyFixture : public Testing::EngineFixture {
protected:
    BodyFixture() {
        Engine::SceneObject* o = Engine::SceneObject::Create("Body");
        body = &o->GetTransform();
        cc = o->AddComponent<Engine::CharacterController>();
        cc->SetCenter(Engine::Vector3(0, 1, 0));
        animator = o->AddComponent<Engine::Animator>();
        for (const char* f : {"MoveForward", "MoveRight", "Speed", "LuftMultiply", "HandsWeight", "LimbWeight",
                              "BlockWeight", "AttackState"})
            animator->AddFloat(f);
        for (const char* b : {"UpdateLuft", "IsGrounded", "Swim"}) animator->AddBool(b);
        for (const char* i : {"AttackType", "EquipedHand"}) animator->AddInt(i);
        look = &Engine::SceneObject::Create("Look")->GetTransform();
        Frame(kDt);
    }

    // A box whose top face, turned by `slopeDegrees` about the x axis, runs through `top`.
    Engine::BoxCollider* Ground(const Engine::Vector3& top = Engine::Vector3::Zero(), float slopeDegrees = 0.0f,
                                const Engine::Vector3& size = Engine::Vector3(40, 1, 40)) {
        Engine::SceneObject* g = Engine::SceneObject::Create("Ground");
        const Engine::Quaternion tilt = Engine::Quaternion::Euler(slopeDegrees, 0, 0);
        g->GetTransform().SetPositionAndRotation(top - tilt * Engine::Vector3(0, size.y / 2, 0), tilt);
        auto* box = g->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Puts the body down (its capsule reports ground when there is some below).
    void Settle() { cc->Move(Engine::Vector3(0, -3, 0)); }
    // The look direction: turned by `degrees` about the vertical from the world's forward.
    void LookAtAngle(float degrees) { look->SetRotation(Engine::Quaternion::Euler(0, degrees, 0)); }

    Engine::Transform* body = nullptr;
    Engine::CharacterController* cc = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Transform* look = nullptr;
};

}  // namespace CharacterTests
