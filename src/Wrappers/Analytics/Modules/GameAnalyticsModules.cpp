#include "Services/ConcreteServices/Analytics/AnalyticsParam.h"
#include "Wrappers/Analytics/Modules/BattleAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DropAnalyticsModule.h"

namespace Wrappers::Analytics {

namespace {
// The bus holds modules by shared_ptr, so a module gone stops reporting.
template <class M, class H>
void Follow(Architecture::EventManager::EventManager* bus, const std::shared_ptr<M>& self, H handler, bool on) {
    if (!bus) return;
    if (on)
        bus->SubscribeTo(self, handler);
    else
        bus->UnSubscribeTo(self, handler);
}

std::string IdOf(Patterns::ECS::GameEntity* entity) { return entity ? entity->BalanceId() : std::string(); }
}  // namespace

void BattleAnalyticsModule::Subscribe() {
    Follow(EventManager, std::static_pointer_cast<BattleAnalyticsModule>(shared_from_this()),
           &BattleAnalyticsModule::OnDamageReceiverDead, true);
}
void BattleAnalyticsModule::Unsubscribe() {
    Follow(EventManager, std::static_pointer_cast<BattleAnalyticsModule>(shared_from_this()),
           &BattleAnalyticsModule::OnDamageReceiverDead, false);
}
void BattleAnalyticsModule::OnDamageReceiverDead(
    Game::Core::Development::Systems::BattleSystem::DamageReceiverDead& e) {
    Behaviour.PushEvent("Battle", {Services::ConcreteServices::Analytics::AnalyticsParam("Destroy", IdOf(e.Entity()))});
}

void DropAnalyticsModule::Subscribe() {
    Follow(EventManager, std::static_pointer_cast<DropAnalyticsModule>(shared_from_this()),
           &DropAnalyticsModule::OnDropProcessed, true);
}
void DropAnalyticsModule::Unsubscribe() {
    Follow(EventManager, std::static_pointer_cast<DropAnalyticsModule>(shared_from_this()),
           &DropAnalyticsModule::OnDropProcessed, false);
}
void DropAnalyticsModule::OnDropProcessed(Game::Core::Development::Systems::DropSystem::DropProcessedEvent& e) {
    Behaviour.PushEvent("Game", "Drop", IdOf(e.GameEntity()));
}

}  // namespace Wrappers::Analytics
