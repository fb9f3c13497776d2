/*
 * Keeps the product catalogue and runs purchases through the registered transaction handlers.
 * Inject fills the catalogue with preset entries, and StoreEntity replaces an entry and announces
 * it. HandlePurchase asks the handlers in the order they were added; CompletePurchase is reached
 * only when all of them agree, and otherwise ChainFailed is called and the result is false.
 */
#include "Services/ConcreteServices/Billing/AbstractBillingBehaviour.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Services/ConcreteServices/Billing/PriceText.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Billing {

void AbstractBillingBehaviour::Inject(Core::ServicesManager& /*servicesManager*/,
                                      ::Architecture::EventManager::EventManager& /*eventManager*/) {}

void AbstractBillingBehaviour::Inject(const std::string& market,
                                      const std::vector<InAppEntityDescription>& descriptions) {
    _market = market;
    for (const InAppEntityDescription& description : descriptions) {
        InAppEntity entity;
        entity.id = description.InAppId;
        // The catalogue is keyed by the game's own id; the market only decides the id used at the
        // store.
        entity.storeSpecifiedId = description.GetMarketId(market);
        entity.price = Engine::Decimal::FromFloat(description.PresetedPrice);
        entity.priceString = PriceText(entity.price, description.PresetedCurrency);
        entity.inAppType = description.Type;
        entity.isAvailable = false;
        entity.currency = description.PresetedCurrency;
        StoreEntity(entity);
    }
}

void AbstractBillingBehaviour::StoreEntity(const InAppEntity& entity) {
    // Stored before the update is raised, so a listener that looks the product up sees the new
    // entry.
    _inAppEntities[entity.id] = entity;
    CallUpdateEntity(entity);
}

InAppEntity AbstractBillingBehaviour::GetInAppEntity(const std::string& key) const {
    auto found = _inAppEntities.find(key);
    if (found == _inAppEntities.end()) throw std::out_of_range(NotFoundText(key));
    return found->second;
}

bool AbstractBillingBehaviour::TryGetEntity(const std::string& id, InAppEntity& entity) const {
    auto found = _inAppEntities.find(id);
    // The output is overwritten on a miss too, with a default entity, so the caller's earlier
    // content is lost.
    entity = found == _inAppEntities.end() ? InAppEntity{} : found->second;
    return found != _inAppEntities.end();
}

bool AbstractBillingBehaviour::IsExist(const std::string& productId) const {
    return _inAppEntities.count(productId) > 0;
}

// The list does not keep a handler alive, so its owner must. A handler that is gone fails later
// purchases instead of being skipped, and one added twice runs twice.
void AbstractBillingBehaviour::AddTransactionHandle(std::shared_ptr<ITransactionHandle> handle) {
    _transactionHandles.push_back(handle);
}

void AbstractBillingBehaviour::SetIsProcessPurchase(bool value) {
    // Listeners hear only real changes; setting the same value again raises nothing.
    if (_isProcessPurchase == value) return;
    _isProcessPurchase = value;
    _onChangeProcessPurchase.Raise(value);
}

void AbstractBillingBehaviour::CallUpdateEntity(const InAppEntity& entity) {
    if (!_onUpdateEntity.Empty()) _onUpdateEntity.Raise(entity);
}

void AbstractBillingBehaviour::ChainFailed(const PurchaseData& /*purchaseData*/, const std::string& /*error*/) {}

Engine::Task<bool> AbstractBillingBehaviour::HandlePurchase(PurchaseData purchaseData) {
    return RunChain(shared_from_this(), std::move(purchaseData));
}

// The purchase data is taken by value and self is a shared pointer because both must outlive the
// awaits, even if the caller lets go of the behaviour meanwhile.
Engine::Task<bool> AbstractBillingBehaviour::RunChain(std::shared_ptr<AbstractBillingBehaviour> self,
                                                      PurchaseData purchaseData) {
    co_await Engine::NextFrame{};
    // A copy: a handler added while this run awaits joins the next purchase, not this one.
    const auto handles = self->_transactionHandles;
    std::string error;
    try {
        for (const auto& weak : handles) {
            // The locked pointer keeps the handler alive until its own await has ended.
            auto handle = weak.lock();
            if (!handle) {
                error = "Transaction handler is gone";
                break;
            }
            if (!co_await handle->HandleTransaction(purchaseData, self->_market)) {
                error = "Transaction not handled";
                break;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
        // An empty error means success below, so an exception with empty text needs a substitute;
        // otherwise the purchase would be completed after a failed handler.
        if (error.empty()) error = "Transaction not handled";
    } catch (...) {
        error = "Transaction not handled";
    }
    if (!error.empty()) {
        Engine::Debug::LogError("[Billing] Purchase " + purchaseData.ProductId() + " (transaction " +
                                purchaseData.TransactionId + ") not completed: " + error);
        self->ChainFailed(purchaseData, error);
        co_return false;
    }
    // This runs outside the try block, so an exception from completion reaches the awaiting caller
    // and does not lead to ChainFailed.
    co_return co_await self->CompletePurchase(std::move(purchaseData));
}

}  // namespace Services::ConcreteServices::Billing
