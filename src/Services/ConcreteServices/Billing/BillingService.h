#pragma once
// The in-app purchase service: not necessary for start-up. It creates the store back-end
// (StoreBillingBehaviour), hands it the market "GooglePlay" and the configured catalogue, and adds the
// game-facing layer: logging ("[BillingService] ..."), and the purchase events on the bus after each
// purchase that answers: SuccessPaymentEvent (a success only) before PurchasePaymentEvent ("Complete"
// or the failure text; the catalogue's price at answer time). Every other operation is the back-end's.
//
// - Initialize: the back-end's Initialize (false: " behavior initialization failure", the state left
//   as it was), then its Connect, " behavior connected" and Success. IsConnected stays false until
//   the store reports its products.
// - Purchase(id, data) is fire-and-forget; `data` sees the result's data also for a failure.
// - A missing BillingSettings entry logs an error and leaves the catalogue empty.
#include <functional>
#include <memory>
#include <string>

#include "Services/ConcreteServices/Billing/AbstractBillingBehaviour.h"
#include "Services/ConcreteServices/Billing/IBillingService.h"
#include "Services/Core/AbstractService.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Services::ConcreteServices::Billing {

class BillingService : public Core::AbstractService, public IBillingService {
public:
    static constexpr const char* logName = "[BillingService]";

    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    bool IsConnected() const { return _behaviour && _behaviour->IsConnected(); }
    void Connect();
    int ConnectRequests() const { return connectRequests_; }
    void Purchase(const std::string& id, std::function<void(const PurchaseData&)> data = nullptr);

    Engine::Event<const std::string&>& OnSuccessPurchase() override { return Behaviour().OnSuccessPurchase(); }
    Engine::Event<bool>& OnChangeProcessPurchase() override { return Behaviour().OnChangeProcessPurchase(); }
    Engine::Event<const std::string&, const std::string&>& OnFailPurchase() override {
        return Behaviour().OnFailPurchase();
    }
    Engine::Event<>& OnInitialize() override { return Behaviour().OnInitialize(); }
    Engine::Event<const std::string&>& OnInitializeFailed() override { return Behaviour().OnInitializeFailed(); }
    Engine::Event<bool>& OnRestore() override { return Behaviour().OnRestore(); }
    Engine::Event<InAppEntity>& OnUpdateEntity() override { return Behaviour().OnUpdateEntity(); }
    bool HasProduct(const std::string& id) const override { return Behaviour().HasProduct(id); }
    InAppEntity GetInAppEntity(const std::string& key) const override { return Behaviour().GetInAppEntity(key); }
    void AddTransactionHandle(std::shared_ptr<ITransactionHandle> transactionHandle) override {
        Behaviour().AddTransactionHandle(std::move(transactionHandle));
    }
    Engine::Task<Core::Callback<PurchaseData>> AsyncPurchase(std::string productId) override;
    Engine::Task<Core::Callback<PurchaseData, Payload>> AsyncPurchase(std::string productId, Payload payload) override;

    // The back-end; throws std::logic_error before Inject.
    AbstractBillingBehaviour& Behaviour() const;
    // Tests put another back-end in before Inject's catalogue step; the next Inject replaces it.
    void SetBehaviourFactory(std::function<std::shared_ptr<AbstractBillingBehaviour>()> factory) {
        factory_ = std::move(factory);
    }

private:
    std::shared_ptr<AbstractBillingBehaviour> CreateBehaviour(Core::ServicesManager& servicesManager);
    static std::string MarketId() { return "GooglePlay"; }
    // The two events of an answered purchase.
    void PushEvents(const std::string& productId, const std::string& bundleId, const std::string& inAppName,
                    const Core::Callback<PurchaseData>& result);
    // The service may go while a purchase waits: `life` tells, and the events are then not pushed.
    template <class R>
    static Engine::Task<R> Answered(BillingService* self, std::weak_ptr<char> life, Engine::Task<R> purchase,
                                    std::string productId, std::string bundleId, Payload payload);
    static Engine::Task<void> RunPurchase(Engine::Task<Core::Callback<PurchaseData>> purchase,
                                          std::function<void(const PurchaseData&)> data);
    static Engine::Task<void> RunConnect(std::shared_ptr<AbstractBillingBehaviour> behaviour);

    std::shared_ptr<AbstractBillingBehaviour> _behaviour;
    ::Architecture::EventManager::EventManager* _eventManager = nullptr;
    std::function<std::shared_ptr<AbstractBillingBehaviour>()> factory_;
    int connectRequests_ = 0;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

ENGINE_TYPE(BillingService, "Services.ConcreteServices.Billing.BillingService")
    .Base<Core::AbstractService>()
    .Implements<IBillingService>()
    .Implements<IBillingServiceReader>();

}  // namespace Services::ConcreteServices::Billing
