/*
 * Turns a character's look target toward a damage receiver. Each Execute that is enabled and not
 * locked searches the list anew with GetEnemy, which filters by activity, the caller's filter,
 * entity components, range and screen area, and the chosen receiver's aim point goes to the
 * LookTargetBehaviour fetched from the root. LastLook sets the time that IsLocked reads, which
 * pauses the aiming.
 */
#include "Game/Character/Humanoid/Aiming.h"

#include <limits>

#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace Game::Character::Humanoid {

namespace {
// Exclusive bound: a food chain of 38 is not aggressive, 39 is.
constexpr int kAggressiveFoodChain = 38;
}

Aiming::Aiming(IBehaviours* root) : CharacterBehaviour(root) { TakeRootTarget(); }

void Aiming::TakeRootTarget() {
    if (IBehaviours* root = Root()) Target_ = root->GetBehaviour<LookTargetBehaviour>();
}

void Aiming::Initialize(IBehaviours* root, AimFilter aimFilter) {
    SetRoot(root);
    // Taken again after SetRoot, since the target found by the constructor came from the earlier
    // root.
    TakeRootTarget();
    _aimFilter = std::move(aimFilter);
}

bool Aiming::IsLocked() const { return Engine::Time::GameTime() < _timer; }

// With a delay of 2, a call at time 10 locks aiming until 12; at 12 itself IsLocked is false
// again.
void Aiming::LastLook() { _timer = Engine::Time::GameTime() + delay; }

void Aiming::Execute() {
    if (!IsEnabled() || IsLocked()) return;
    DamageReceiver* enemy = GetEnemy();
    debug = enemy;
    LookTargetBehaviour* target = Target();
    // The step scales with frame time: a frame of 0.02 s passes 0.1.
    if (enemy && target) target->LookAt(GetEnemyAimPosition(*enemy), Engine::Time::Delta() * 5.0f);
}

Aiming::DamageReceiver* Aiming::GetEnemy() {
    Engine::Camera* cam = camera.Get();
    if (!cam || !DamageReceiverList) {
        // The search may run every frame, so warned_ keeps the message from repeating.
        if (!warned_)
            Engine::Debug::LogWarning(cam ? "[Aiming] No DamageReceiverList: nothing to aim at"
                                          : "[Aiming] No camera: nothing to aim at");
        warned_ = true;
        return nullptr;
    }
    using Game::Core::Development::Components::BehaviourComponent;
    using Game::Core::Development::Components::TameComponent;
    const Engine::Vector3 eye = cam->GetTransform().Position();
    DamageReceiver* best = nullptr;
    bool bestAggressive = false;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Compared squared to spare the root: with a radius of 10, a receiver 8 away gives 64 against
    // 100 and passes, one exactly 10 away does not.
    const float radius2 = aimingRadius * aimingRadius;
    // By index: the list may grow while it is walked (a receiver enabled by a look-up).
    const auto& modules = DamageReceiverList->Modules();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        DamageReceiver* receiver = modules[i].Get();
        if (!receiver || !receiver->IsActive() || (_aimFilter && !_aimFilter(*receiver))) continue;
        const bool aggressive = IsAggressive(*receiver);
        if (!aggressive && bestAggressive) continue;
        auto* entity = receiver->Entity();
        if (!entity || !entity->HasComponent<BehaviourComponent>() || entity->HasComponent<TameComponent>()) continue;
        const float d2 = (GetEnemyAimPosition(*receiver) - eye).SqrMagnitude();
        if (!(d2 < radius2)) continue;
        // The screen test uses the receiver's own position, whereas the range test uses its aim
        // point.
        const Engine::Vector3 screen = cam->WorldToScreenPoint(receiver->GetTransform().Position());
        if (d2 < bestDistance && screenBounds.IsContains(Engine::Vector2(screen.x, screen.y))) {
            best = receiver;
            bestAggressive = aggressive;
            bestDistance = d2;
        }
    }
    return best;
}

// Serves both the range test and the look direction, so the point measured is the point aimed at.
Engine::Vector3 Aiming::GetEnemyAimPosition(DamageReceiver& enemy) const {
    if (Engine::Transform* aim = enemy.AimPosition()) return aim->Position();
    if (Engine::Collider* collider = enemy.RigidCollider()) return collider->GetBounds().center;
    return enemy.GetTransform().Position();
}

bool Aiming::IsAggressive(const DamageReceiver& enemy) const {
    using Game::DataBase::Classes::SourceBalance;
    const auto& balance = enemy.GetBalance();
    if (!balance) return false;
    std::shared_ptr<SourceBalance> row = std::dynamic_pointer_cast<SourceBalance>(balance);
    // A balance of another type is matched to a source row by name; with no database or no match
    // the receiver counts as not aggressive.
    if (!row && Game::DataBase::DataBaseManager::HasInstance())
        if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
            row = db->GetRecord<SourceBalance>(
                [&](const SourceBalance& r) { return r.SourceName() == balance->SourceName(); });
    return row && row->FoodChain() > kAggressiveFoodChain;
}

}  // namespace Game::Character::Humanoid
