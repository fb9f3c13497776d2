/*
 * Implements the battle and drop modules, which both listen on the bus and reduce a message to the
 * balance id of its entity. Subscribe and Unsubscribe pass the same handler to Follow and differ
 * in the flag alone; the handler must match, or the subscription would not be found for removal.
 */
#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "Wrappers/Analytics/Modules/BattleAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DropAnalyticsModule.h"

namespace Wrappers::Analytics {

namespace {
// A message without an entity gives an empty id, so the event is still sent and counted.
std::string IdOf(Patterns::ECS::GameEntity* entity) { return entity ? entity->BalanceId() : std::string(); }
}  // namespace

void BattleAnalyticsModule::Subscribe() {
    Follow<BattleAnalyticsModule>(&BattleAnalyticsModule::OnDamageReceiverDead, true);
}
void BattleAnalyticsModule::Unsubscribe() {
    Follow<BattleAnalyticsModule>(&BattleAnalyticsModule::OnDamageReceiverDead, false);
}
void BattleAnalyticsModule::OnDamageReceiverDead(
    Game::Core::Development::Systems::BattleSystem::DamageReceiverDead& e) {
    // Sent as a parameter list with the id as the value of "Destroy", whereas drops use the
    // three-text form.
    Behaviour->PushEvent("Battle",
                         {Services::ConcreteServices::Analytics::AnalyticsParam("Destroy", IdOf(e.Entity()))});
}

void DropAnalyticsModule::Subscribe() { Follow<DropAnalyticsModule>(&DropAnalyticsModule::OnDropProcessed, true); }
void DropAnalyticsModule::Unsubscribe() { Follow<DropAnalyticsModule>(&DropAnalyticsModule::OnDropProcessed, false); }
void DropAnalyticsModule::OnDropProcessed(Game::Core::Development::Systems::DropSystem::DropProcessedEvent& e) {
    Behaviour->PushEvent("Game", "Drop", IdOf(e.GameEntity()));
}

}  // namespace Wrappers::Analytics
