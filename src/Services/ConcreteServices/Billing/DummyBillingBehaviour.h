#pragma once
// A back-end without a store: knows every id (HasProduct), never connects, and every purchase fails
// at once with an empty error text, carrying the product's catalogue entry (an id missing from the
// catalogue throws the key-not-found error). Its events keep their handlers and are never raised.
#include "Services/ConcreteServices/Billing/AbstractBillingBehaviour.h"

namespace Services::ConcreteServices::Billing {

class DummyBillingBehaviour : public AbstractBillingBehaviour {
public:
    Engine::Event<const std::string&>& OnSuccessPurchase() override { return onSuccessPurchase_; }
    Engine::Event<const std::string&, const std::string&>& OnFailPurchase() override { return onFailPurchase_; }
    Engine::Event<>& OnInitialize() override { return onInitialize_; }
    Engine::Event<const std::string&>& OnInitializeFailed() override { return onInitializeFailed_; }
    Engine::Event<bool>& OnRestore() override { return onRestore_; }

    Engine::Task<void> Connect() override { return Engine::CompletedTask(); }
    bool HasProduct(const std::string& /*id*/) const override { return true; }
    Engine::Task<Core::Callback<PurchaseData>> AsyncPurchase(std::string productId) override;
    Engine::Task<Core::Callback<PurchaseData, Payload>> AsyncPurchase(std::string productId, Payload payload) override;
    Engine::Task<bool> CompletePurchase(PurchaseData /*purchaseData*/) override { return Engine::FromResult(true); }
    void Restore() override {}

private:
    Engine::Event<const std::string&> onSuccessPurchase_;
    Engine::Event<const std::string&, const std::string&> onFailPurchase_;
    Engine::Event<> onInitialize_;
    Engine::Event<const std::string&> onInitializeFailed_;
    Engine::Event<bool> onRestore_;
};

ENGINE_TYPE(DummyBillingBehaviour, "Services.ConcreteServices.Billing.DummyBillingBehaviour")
    .Base<AbstractBillingBehaviour>();

}  // namespace Services::ConcreteServices::Billing
