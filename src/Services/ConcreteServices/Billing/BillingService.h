#pragma once
// The in-app purchase service, so far in its least form: not necessary for start-up, initialized at
// once. Connect() starts connecting the store and returns at once; there is no store back-end yet,
// so it only counts the request ("[BillingService] Connect", information level) and IsConnected()
// stays false. Purchase(productId) is fire-and-forget: without a store the purchase fails at once
// (the warning "[BillingService] Purchase <id> failed: no store") and grants nothing; OnPurchaseFailed
// tells the product id.
#include <string>

#include "Services/Core/AbstractService.h"
#include "engine/events/Event.h"

namespace Services::ConcreteServices::Billing {

class BillingService : public Core::AbstractService {
public:
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    void Connect();
    bool IsConnected() const { return false; }
    int ConnectRequests() const { return connectRequests_; }
    void Purchase(const std::string& productId);
    Engine::Event<const std::string&> OnPurchaseFailed;

private:
    int connectRequests_ = 0;
};

ENGINE_TYPE(BillingService, "Services.ConcreteServices.Billing.BillingService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Billing
