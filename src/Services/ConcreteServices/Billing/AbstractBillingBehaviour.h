#pragma once
// What every purchase back-end shares: the catalogue built from the configured products (and
// overwritten by the store's), the purchase-in-process flag, the market key and the chain of
// transaction handlers that every delivered purchase runs through before it is completed.
//
// - Inject(market, descriptions): one entry per description (a later one of the same id wins), the
//   price text "{price}{currency}" ("0.99$"); OnUpdateEntity for each.
// - HandlePurchase: yields once (the store's delivery has returned by then), awaits each handler in
//   registration order, then CompletePurchase. A handler that answers false or throws ends the run
//   without completing: the back-end's ChainFailed ends a waiting purchase call as failed, and the
//   store purchase stays unconfirmed, so the store delivers it again at its next initialization.
// - The back-end lives for the whole run (the service owns it); a chain run holds it alive.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Billing/IBillingService.h"
#include "Services/ConcreteServices/Billing/InAppEntityDescription.h"
#include "Services/Core/AbstractService.h"

namespace Services::ConcreteServices::Billing {

class AbstractBillingBehaviour : public Core::AbstractService,
                                 public IBillingService,
                                 public std::enable_shared_from_this<AbstractBillingBehaviour> {
public:
    // Service steps: not necessary, nothing to inject, initialized at once.
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }

    Engine::Event<InAppEntity>& OnUpdateEntity() override { return _onUpdateEntity; }
    Engine::Event<bool>& OnChangeProcessPurchase() override { return _onChangeProcessPurchase; }

    virtual Engine::Task<void> Connect() = 0;
    virtual void Restore() = 0;
    // The completion step, reserved to the back-end and the chain.
    virtual Engine::Task<bool> CompletePurchase(PurchaseData purchaseData) = 0;

    bool IsProcessPurchase() const { return _isProcessPurchase; }
    const std::string& Market() const { return _market; }
    bool IsConnected() const { return _isConnected; }

    void Inject(const std::string& market, const std::vector<InAppEntityDescription>& descriptions);
    InAppEntity GetInAppEntity(const std::string& key) const override;
    bool TryGetEntity(const std::string& id, InAppEntity& entity) const;
    bool IsExist(const std::string& productId) const;
    const std::map<std::string, InAppEntity>& GetInAppEntities() const { return _inAppEntities; }
    void AddTransactionHandle(std::shared_ptr<ITransactionHandle> handle) override;
    std::size_t TransactionHandleCount() const { return _transactionHandles.size(); }

    // The text of the key-not-found error.
    static std::string NotFoundText(const std::string& id) { return "Product with id \"" + id + "\" not found"; }

protected:
    // Setting the value it has does nothing; another value is stored, then OnChangeProcessPurchase.
    void SetIsProcessPurchase(bool value);
    // The two halves of the above, for back-ends that store under their lock and raise after it:
    // true when the value changed.
    bool StoreIsProcessPurchase(bool value) {
        if (_isProcessPurchase == value) return false;
        _isProcessPurchase = value;
        return true;
    }
    void RaiseChangeProcessPurchase(bool value) { _onChangeProcessPurchase.Raise(value); }
    void SetMarket(std::string market) { _market = std::move(market); }
    void SetIsConnected(bool value) { _isConnected = value; }
    // Runs the chain and the completion step for one delivered purchase.
    Engine::Task<bool> HandlePurchase(PurchaseData purchaseData);
    // The chain ended without completing (a handler answered false or threw): `error` says why.
    virtual void ChainFailed(const PurchaseData& purchaseData, const std::string& error);
    void CallUpdateEntity(const InAppEntity& entity);
    void StoreEntity(const InAppEntity& entity);

private:
    static Engine::Task<bool> RunChain(std::shared_ptr<AbstractBillingBehaviour> self, PurchaseData purchaseData);

    Engine::Event<InAppEntity> _onUpdateEntity;
    Engine::Event<bool> _onChangeProcessPurchase;
    std::map<std::string, InAppEntity> _inAppEntities;
    // Weak: the controller registry owns the handlers. A handler that is gone fails the chain, so the
    // purchase is not confirmed without it.
    std::vector<std::weak_ptr<ITransactionHandle>> _transactionHandles;
    bool _isProcessPurchase = false;
    std::string _market;
    bool _isConnected = false;
};

ENGINE_TYPE(AbstractBillingBehaviour, "Services.ConcreteServices.Billing.AbstractBillingBehaviour")
    .Base<Core::AbstractService>()
    .Implements<IBillingService>()
    .Implements<IBillingServiceReader>();

}  // namespace Services::ConcreteServices::Billing
