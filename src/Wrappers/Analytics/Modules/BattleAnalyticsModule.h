/*
 * Listens for deaths on the bus through the base class's Follow, which checks for an existing
 * subscription, so the module keeps no token or other state of its own.
 */
#pragma once
// Reports every death (`BattleSystem::DamageReceiverDead`): "Battle" {"Destroy": balance id}.
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class BattleAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDamageReceiverDead(Game::Core::Development::Systems::BattleSystem::DamageReceiverDead& e);
};

}  // namespace Wrappers::Analytics
