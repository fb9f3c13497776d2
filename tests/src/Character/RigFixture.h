#pragma once
// The game's humanoid rig (HumanoidRigBuilder) on a body standing on a 40 x 40 box, with its own
// receiver registry. One frame has run, so the controller's first-frame set-up is done.
#include <memory>

#include "Game/Character/Input/InputContextData.h"
#include "HumanoidRigBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace CharacterTests {

class RigFixture : public Testing::EngineFixture {
protected:
    RigFixture() {
        Box("Ground", Engine::Vector3(0, -0.5f, 0), Engine::Vector3(40, 1, 40));
        body = Engine::SceneObject::Create("Body");
        rig = Content::Scenes::HumanoidRigBuilder::Build(*body, receivers);
        controller = rig.controller;
        Frame();
    }
    ~RigFixture() override {
        Game::Character::Input::InputContextData::IsSwim = false;
        Game::Character::Input::InputContextData::IsAiming = false;
    }

    Engine::BoxCollider* Box(const char* name, const Engine::Vector3& centre, const Engine::Vector3& size) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(centre);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // One frame of stick input: the call the input processor makes, then the frame.
    void MoveFrame(Engine::Vector2 input, Game::Character::Humanoid::MoveState state, float dt = 1.0f / 60.0f) {
        Frame(dt);
        controller->Move(input, state);
    }

    std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList> receivers =
        std::make_shared<SciptableObjects::SerializableList::DamageReceiverList>("Receivers");
    Engine::SceneObject* body = nullptr;
    Content::Scenes::HumanoidRig rig;
    Game::Character::Humanoid::HumanoidController* controller = nullptr;
};

}  // namespace CharacterTests
