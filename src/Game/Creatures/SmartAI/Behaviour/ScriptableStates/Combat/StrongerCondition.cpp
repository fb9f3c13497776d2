/*
 * Gates a group of sub-states on the creature being the stronger side and keeps its look on the
 * target meanwhile. The strength test is asked both to enter and to stay, so the branch ends as
 * soon as the balance tips or no sub-state is current.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/StrongerCondition.h"

#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

bool StrongerCondition::IsActive() { return IsPowerGreater() && SmartAIBehaviourModule::IsActive(); }

bool StrongerCondition::IsEnded() { return !IsPowerGreater() || !CurrentState(); }

void StrongerCondition::Invoke() {
    // The sub-states update first, so the look set below is the last one written in this update.
    SmartAIBehaviourModule::Invoke();
    GameEntity* target = Target();
    Modules::SmartAIMove* move = Move();
    if (!target || !move) return;
    Engine::Vector3 point;
    if (auto* look = target->Get<Game::Core::Development::Components::LookPointComponent>())
        point = look->LookPosition();
    else if (!TargetPosition(point))
        return;
    move->LookAt(point);
}

void StrongerCondition::Exit() {
    SmartAIBehaviourModule::Exit();
    // Without this the creature would keep looking at the last point after the branch is left.
    if (Modules::SmartAIMove* move = Move()) move->LookAt({});
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
