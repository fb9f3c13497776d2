#include "Services/ConcreteServices/Billing/BillingService.h"

#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Billing {

void BillingService::Inject(Core::ServicesManager& /*servicesManager*/,
                            ::Architecture::EventManager::EventManager& /*eventManager*/) {}

Engine::Task<bool> BillingService::Initialize() {
    SetState(Core::ServiceState::Success);
    return Engine::FromResult(true);
}

void BillingService::Connect() {
    ++connectRequests_;
    Engine::Debug::Log("[BillingService] Connect");
}

void BillingService::Purchase(const std::string& productId) {
    Engine::Debug::LogWarning("[BillingService] Purchase " + productId + " failed: no store");
    OnPurchaseFailed.Raise(productId);
}

}  // namespace Services::ConcreteServices::Billing
