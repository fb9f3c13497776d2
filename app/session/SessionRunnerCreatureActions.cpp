// The creature verb of the session runner: walking up to a creature and striking it with the held
// weapon through the attack action, as a player does.
#include <cmath>
#include <string>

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

    auto horizontal = [&body](const Engine::Vector3& at) {
        Engine::Vector3 way = at - body.Position();
        way.y = 0.0f;
        return way;
    };
    const double until = GameSeconds() + kReachSeconds;
    auto approach = [&]() -> bool {
        while (target && Alive(target.Get())) {
            Engine::Vector3 way = horizontal(target->GetTransform().Position());
            const float length = way.Magnitude();
            if (length <= reach) {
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

    int swings = 0;
    const int wanted = step.count > 0 ? step.count : kMostSwings;
    while (swings < wanted && target && Alive(target.Get())) {
        if (!approach()) throw StepFailed{"could not reach " + step.argument + " within 120 s"};
        if (!target || !Alive(target.Get())) break;
        // Face it: the yaw from the body's forward to the creature, on the ground plane.
        const Engine::Vector3 to = horizontal(target->GetTransform().Position());
        const Engine::Vector3 forward = body.Forward();
        const float turn = (std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z)) * 180.0f / 3.14159265f;
        if (const float degrees = std::remainder(turn, 360.0f); std::fabs(degrees) > 0.5f) {
            SessionStep look;
            look.kind = SessionStep::Kind::Look;
            look.x = degrees;
            Look(look);
        }
        auto& pad = Engine::InputSystem::Current().GetGamepad();
        pad.Press("rightShoulder");
        Frame();
        pad.Release("rightShoulder");
        ++swings;
        const double swingEnd = GameSeconds() + kSwingSeconds;
        while (GameSeconds() < swingEnd && target && Alive(target.Get())) Frame();
    }
    if (step.count == 0 && target && Alive(target.Get()))
        throw StepFailed{step.argument + " still lives after " + std::to_string(kMostSwings) + " swings"};
}

}  // namespace AppHost
