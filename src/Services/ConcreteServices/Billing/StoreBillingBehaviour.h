#pragma once
// The purchase back-end over the platform's store SDK (Platform::Store::StorePlatform).
//
// - Initialize registers every catalogue entry under the store named by Market; Connect starts the
//   SDK's initialization (again on every call). OnInitialized keeps the controller, converts the
//   store's products into catalogue entries, sets IsConnected and raises OnInitialize;
//   OnInitializeFailed clears IsConnected and raises the reason's identifier followed by the message.
// - One purchase at a time. AsyncPurchase answers "Not Initialized" at once before the store
//   reported itself (OnFailPurchase "Not initialized", initialization started again), "Already in
//   process" while another purchase runs or its result is not taken yet; otherwise it starts the
//   purchase and checks its result slot at once and then once a frame.
// - A delivered purchase stays pending at the store and runs the handler chain a frame later; only
//   CompletePurchase (every handler answered true) confirms it. A chain that fails ends the waiting
//   call as failed with the handler's error and leaves the purchase unconfirmed, so the store
//   delivers it again after its next initialization.
// - A result goes into the slot only for the purchase call that waits for that product; any other
//   (a purchase delivered again at start-up) is logged and not kept, so it never blocks the next
//   purchase.
// - The slot and the in-process flag change under _syncer; events are raised and the store is
//   called after the lock is left, so a handler may call back into the back-end.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Services/ConcreteServices/Billing/AbstractBillingBehaviour.h"
#include "Services/ConcreteServices/Billing/MarketClientHandler.h"
#include "platform/Store/IStoreSdk.h"

namespace Services::ConcreteServices::Billing {

class StoreBillingBehaviour : public AbstractBillingBehaviour, public Platform::Store::IPurchaseListener {
public:
    Engine::Event<const std::string&>& OnSuccessPurchase() override { return onSuccessPurchase_; }
    Engine::Event<const std::string&, const std::string&>& OnFailPurchase() override { return onFailPurchase_; }
    Engine::Event<>& OnInitialize() override { return onInitialize_; }
    Engine::Event<const std::string&>& OnInitializeFailed() override { return onInitializeFailed_; }
    Engine::Event<bool>& OnRestore() override { return onRestore_; }

    Engine::Task<bool> Initialize() override;
    Engine::Task<void> Connect() override;
    bool HasProduct(const std::string& id) const override { return _products.count(id) > 0; }
    std::size_t StoreProductCount() const { return _products.size(); }
    Engine::Task<Core::Callback<PurchaseData>> AsyncPurchase(std::string productId) override;
    Engine::Task<Core::Callback<PurchaseData, Payload>> AsyncPurchase(std::string productId, Payload payload) override;
    Engine::Task<bool> CompletePurchase(PurchaseData purchaseData) override;
    void Restore() override;

    // The store listener.
    void OnInitialized(std::shared_ptr<Platform::Store::IStoreControl> controller,
                       std::shared_ptr<Platform::Store::IStoreExtensionSource> extensions) override;
    void OnInitializeFailed(Platform::Store::StoreStartFailure error, const std::string& message) override;
    Platform::Store::DeliveryAnswer ProcessPurchase(const Platform::Store::Product& purchaseEvent) override;
    void OnPurchaseFailed(const Platform::Store::Product& product,
                          Platform::Store::PurchaseFailure failureReason) override;

protected:
    void ChainFailed(const PurchaseData& purchaseData, const std::string& error) override;

private:
    static Engine::Task<Core::Callback<PurchaseData>> Purchase(std::shared_ptr<StoreBillingBehaviour> self,
                                                               std::string productId);
    std::shared_ptr<MarketClientHandler> CreateProductHandler(
        const std::shared_ptr<Platform::Store::IStoreExtensionSource>& provider);
    MarketClientHandler& Handler();
    PurchaseData Fallback(const std::string& productId) const;
    // Under _syncer: puts the result in the slot when the waiting call asked for this product (true),
    // and clears the in-process flag then or when no call waits. `flagCleared` tells whether the flag
    // changed.
    bool OfferResultLocked(const Core::Callback<PurchaseData>& result, bool& flagCleared);

    std::mutex _syncer;
    std::optional<Platform::Store::StoreProductSetup> _builder;
    std::shared_ptr<Platform::Store::IStoreControl> m_StoreController;
    Engine::Event<const std::string&> onSuccessPurchase_;
    Engine::Event<const std::string&, const std::string&> onFailPurchase_;
    Engine::Event<> onInitialize_;
    Engine::Event<const std::string&> onInitializeFailed_;
    Engine::Event<bool> onRestore_;
    std::shared_ptr<MarketClientHandler> _marketClientHandler;
    std::optional<Core::Callback<PurchaseData>> _storeCallback;
    std::map<std::string, Platform::Store::Product> _products;
    std::map<std::string, Platform::Store::Product> _transactionProduct;
    // The product the waiting purchase call asked for; none when no call waits.
    std::optional<std::string> waitingFor_;
};

ENGINE_TYPE(StoreBillingBehaviour, "Services.ConcreteServices.Billing.StoreBillingBehaviour")
    .Base<AbstractBillingBehaviour>();

}  // namespace Services::ConcreteServices::Billing
