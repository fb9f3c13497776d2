// The creature verb of the session runner: walking up to a creature and striking it with the held
// weapon through the attack action, as a player does.
#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"

namespace AppHost {

namespace {

constexpr double kReachSeconds = 120.0;  // game time to get within reach
constexpr int kMostSwings = 50;
constexpr float kBareReach = 1.5f;     // a swing's reach when the weapon has no attack rows
constexpr double kSwingSeconds = 1.0;  // one swing, from the press until the next may start

bool Alive(Game::Environment::SmartAI::SmartAI* creature) {
    auto* receiver = creature ? creature->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
    return receiver && receiver->IsActive() && creature->Owner()->ActiveInHierarchy();
}

// The creature's solid body (the swing's cast ignores triggers); none leaves its position to aim at.
Engine::Collider* Body(Game::Environment::SmartAI::SmartAI& creature) {
    for (Engine::Collider* collider : creature.Owner()->GetComponentsInChildren<Engine::Collider>())
        if (collider->Enabled() && !collider->IsTrigger()) return collider;
    return nullptr;
}

}  // namespace

void SessionRunner::Attack(const SessionStep& step) {
    using Game::Environment::SmartAI::SmartAI;
    auto* player = Game::Player::PlayerObject::Instance();
    if (!PlayerController() || !player) throw StepFailed{"there is no player to attack with"};
    Engine::Transform& body = PlayerController()->Owner()->GetTransform();

    SmartAI* nearest = nullptr;
    float best = 0.0f;
    for (SmartAI* creature : runtime_.FindObjectsOfType<SmartAI>()) {
        const std::string& name = creature->Owner()->Name();
        if ((name != step.argument && name != step.argument + "(Clone)") || !Alive(creature)) continue;
        const float d = Engine::Vector3::Distance(creature->GetTransform().Position(), body.Position());
        if (!nearest || d < best) nearest = creature, best = d;
    }
    if (!nearest) throw StepFailed{"there is no living " + step.argument + " to attack"};
    const Engine::Ref<SmartAI> target(nearest);

    // The weapon's reach: the longest of its attack rows.
    float reach = 0.0f;
    auto* attack = player->Attack.Get();
    if (const auto& weapon = attack ? attack->EquippedWeapon() : nullptr)
        for (const auto& row : Game::Environment::SmartAI::Modules::SmartAIAttack::SourceAttacks(weapon->Name()))
            if (row) reach = std::max(reach, row->AttackDistance);
    if (!(reach > 0.0f)) reach = kBareReach;

    // The swing is a cast from the aim (the camera, at eye height) along its forward axis: reach and
    // aim are measured from there to the creature's body, not between the feet.
    auto eye = [&]() { return attack ? attack->AimRay().origin : body.Position(); };
    auto aimPoint = [&]() {
        Engine::Collider* solid = Body(*target);
        return solid ? solid->GetBounds().center : target->GetTransform().Position();
    };
    auto gap = [&]() {
        Engine::Collider* solid = Body(*target);
        const Engine::Vector3 from = eye();
        return Engine::Vector3::Distance(from, solid ? solid->ClosestPoint(from) : target->GetTransform().Position());
    };
    auto horizontal = [&body](const Engine::Vector3& at) {
        Engine::Vector3 way = at - body.Position();
        way.y = 0.0f;
        return way;
    };
    // Within reach with a margin, so the swing's cast along a slightly stale aim still meets the body.
    const float within = reach * 0.9f;
    const double until = GameSeconds() + kReachSeconds;
    auto approach = [&]() -> bool {
        while (target && Alive(target.Get())) {
            Engine::Vector3 way = horizontal(target->GetTransform().Position());
            const float length = way.Magnitude();
            if (gap() <= within || length < 0.05f) {
                SendStick(Engine::Vector2());
                return true;
            }
            if (GameSeconds() >= until) break;
            way = way / length;
            SendStick(
                Engine::Vector2(Engine::Vector3::Dot(way, body.Right()), Engine::Vector3::Dot(way, body.Forward())));
            Frame();
        }
        SendStick(Engine::Vector2());
        return !target || !Alive(target.Get());
    };

    constexpr float kDegrees = 180.0f / 3.14159265f;
    float pitched = 0.0f;  // what the swings turned the look up, given back at the end
    int swings = 0;
    const int wanted = step.count > 0 ? step.count : kMostSwings;
    while (swings < wanted && target && Alive(target.Get())) {
        if (!approach()) throw StepFailed{"could not reach " + step.argument + " within 120 s"};
        if (!target || !Alive(target.Get())) break;
        // Face it: the yaw from where the aim points (settled after the last turn) and the look's pitch
        // (positive downwards) onto the body's centre.
        const Engine::Vector3 toBody = aimPoint() - eye();
        const float flat = std::sqrt(toBody.x * toBody.x + toBody.z * toBody.z);
        const Engine::Vector3 aimNow = attack ? attack->AimRay().direction : body.Forward();
        const float pitch = PlayerController()->_targetManager->_targetRotation.x;
        const float yaw =
            std::remainder((std::atan2(toBody.x, toBody.z) - std::atan2(aimNow.x, aimNow.z)) * kDegrees, 360.0f);
        const float down = std::remainder(-std::atan2(toBody.y, flat) * kDegrees - pitch, 360.0f);
        if (std::fabs(yaw) > 0.5f || std::fabs(down) > 0.5f) {
            SessionStep look;
            look.kind = SessionStep::Kind::Look;
            look.x = yaw;
            look.y = down;
            pitched += look.y;
            Look(look);
        }
        // Until the aim has come round (bounded: the camera eases onto the look).
        for (int settle = 0; settle < 30; ++settle) {
            const Engine::Vector3 d = attack ? attack->AimRay().direction : body.Forward();
            if (Engine::Vector3::Dot(d, toBody.Normalized()) > 0.995f) break;
            Frame();
        }
        auto& pad = Engine::InputSystem::Current().GetGamepad();
        pad.Press("rightShoulder");
        Frame();
        pad.Release("rightShoulder");
        ++swings;
        const double swingEnd = GameSeconds() + kSwingSeconds;
        while (GameSeconds() < swingEnd && target && Alive(target.Get())) Frame();
    }
    if (std::fabs(pitched) > 0.5f) {
        SessionStep level;
        level.kind = SessionStep::Kind::Look;
        level.y = -pitched;
        Look(level);
    }
    if (step.count == 0 && target && Alive(target.Get()))
        throw StepFailed{step.argument + " still lives after " + std::to_string(kMostSwings) + " swings"};
}

}  // namespace AppHost
