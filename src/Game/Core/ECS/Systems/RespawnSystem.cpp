/*
 * Decides whether a used-up object stays away or comes back, by comparing a stored destruction
 * time with the game clock. The RespawnModule supplies the waiting time and the
 * RespawnTimerComponent the moment of destruction. Both have to be on the entity when a restored
 * timer is announced, so InitializeRespawn must have run by then.
 */
#include "Game/Core/ECS/Systems/RespawnSystem.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/RespawnModule.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Runtime.h"

namespace Game::Core::Development::Systems {

using namespace Components;

void RespawnSystem::Subscribe() {
    deserializedToken_ = SerializationSystem::OnComponentDeserialized().Add(this, &RespawnSystem::DeserializeComponent);
    if (auto* bus = RootEventManager()) bus->SubscribeTo(this, &RespawnSystem::ProcessEntityLiquidate);
}

void RespawnSystem::Unsubscribe() {
    SerializationSystem::OnComponentDeserialized().Remove(deserializedToken_);
    if (auto* bus = RootEventManager()) bus->UnSubscribeTo(this, &RespawnSystem::ProcessEntityLiquidate);
}

void RespawnSystem::Run() {
    if (_timers.empty()) return;
    // The list is moved out first, so a timer added during the loop waits for the next Run and
    // cannot disturb the iteration.
    const auto timers = std::move(_timers);
    _timers.clear();
    for (const auto& timer : timers)
        if (timer) DeserializeComponent(timer.Get());
}

void RespawnSystem::InitializeRespawn(Patterns::ECS::GameEntity* entity) {
    auto* handler = entity->Get<BalanceHandlerComponent>();
    // An entity without a balance handler is left as it is; a handler with an empty record costs
    // the entity its module.
    if (!handler) return;
    const auto& balance = handler->SourceBalance();
    if (!balance) {
        entity->Destroy<RespawnModule>();
        return;
    }
    if (auto* module = entity->Get<RespawnModule>()) {
        module->SetRespawnTime(balance->RespawnTime());
        // The flag is on only for times above 0, so 0 and -1 both switch it off.
        module->SetRespawn(module->RespawnTime() > 0.0f);
        return;
    }
    // Only exactly -1 is turned away: a time of 0 still gets a module.
    if (balance->RespawnTime() == -1.0f) return;
    entity->GetOrCreate<RespawnModule>()->Initialize(balance->RespawnTime());
}

void RespawnSystem::ProcessEntityLiquidate(DestroySystem::ResetEntity& e) {
    Patterns::ECS::GameEntity* entity = e.GameEntity();
    auto* module = entity ? entity->Get<RespawnModule>() : nullptr;
    // A time of 0 passes and gets a timer, which DeserializeComponent never treats as due, so such
    // an object stays away for good.
    if (!module || module->RespawnTime() < 0.0f) return;
    auto* timer = entity->GetOrCreate<RespawnTimerComponent>();
    timer->SetDestroyTime(::Systems::TimeManager::TimeManager::RuntimeTime().Ticks());
    entity->Delete<TransformComponent>();
}

void RespawnSystem::DeserializeComponent(Patterns::ECS::AbstractComponent* component) {
    // The event is raised for each restored component type; anything but a timer ends at the
    // module check.
    auto* timer = dynamic_cast<RespawnTimerComponent*>(component);
    Patterns::ECS::GameEntity* entity = timer ? timer->Entity() : nullptr;
    auto* module = entity ? entity->Get<RespawnModule>() : nullptr;
    if (!module) return;
    const float respawnTime = module->RespawnTime();
    const Engine::DateTime due = Engine::DateTime(timer->DestroyTime()).AddSeconds(respawnTime);
    const Engine::DateTime now(::Systems::TimeManager::TimeManager::RuntimeTime().Ticks());
    // Destroyed at second 100 with a time of 60, the object is due at 160. At 161 the timer is
    // deleted and the object stays; at exactly 160 it is still kept away, because the comparison
    // is strict.
    if (respawnTime > 0.0f && due < now) {
        entity->Delete<RespawnTimerComponent>();
        return;
    }
    entity->Destroy({std::type_index(typeid(GameIdComponent)), std::type_index(typeid(RespawnTimerComponent))});
    Engine::Runtime::Current().Destroy(entity->Owner());
}

}  // namespace Game::Core::Development::Systems
