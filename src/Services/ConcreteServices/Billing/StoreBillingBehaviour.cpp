/*
 * Joins the store's callbacks to the purchase call that awaits them. Purchase records the wanted
 * product and starts the store, which answers through ProcessPurchase or OnPurchaseFailed. A
 * delivery goes through the handler chain and ends in CompletePurchase or ChainFailed. These two
 * and OnPurchaseFailed offer their result through OfferResultLocked, and the loop in Purchase
 * takes it from the slot. Initialize has to come before Connect, which does nothing without a
 * builder.
 */
#include "Services/ConcreteServices/Billing/StoreBillingBehaviour.h"

#include <utility>

#include "Services/ConcreteServices/Billing/AndroidMarketClientHandler.h"
#include "engine/log/Debug.h"
#include "platform/Store/ScriptedStore.h"

namespace Services::ConcreteServices::Billing {

using Core::Callback;
namespace Store = Platform::Store;

namespace {
constexpr const char* kLog = "[StoreBillingBehaviour]";
}

Engine::Task<bool> StoreBillingBehaviour::Initialize() {
    if (!_builder) _builder = Store::StoreProductSetup::Create();
    // The builder outlives this call, so each later Connect hands the store the same registered
    // products.
    for (const auto& [id, entry] : GetInAppEntities())
        _builder->AddProduct(entry.id, static_cast<Store::ProductType>(static_cast<int>(entry.inAppType)),
                             {{Market(), entry.storeSpecifiedId}});
    return Engine::FromResult(true);
}

Engine::Task<void> StoreBillingBehaviour::Connect() {
    if (_builder) {
        // The aliasing constructor gives the listener shared ownership of this object, so a store
        // that keeps the pointer keeps the back-end alive. The object must itself be owned by a
        // shared_ptr, or shared_from_this throws.
        std::shared_ptr<Store::IPurchaseListener> listener(shared_from_this(),
                                                           static_cast<Store::IPurchaseListener*>(this));
        Store::StorePlatform::Current()->Initialize(listener, *_builder);
    }
    return Engine::CompletedTask();
}

void StoreBillingBehaviour::OnInitialized(std::shared_ptr<Store::IStoreControl> controller,
                                          std::shared_ptr<Store::IStoreExtensionSource> extensions) {
    m_StoreController = std::move(controller);
    _marketClientHandler = CreateProductHandler(extensions);
    for (const Store::Product& product : m_StoreController->Products()) {
        // Assigning by id lets a later initialization replace a product's entry; ids it does not
        // report keep their old one.
        _products[product.definition.id] = product;
        StoreEntity(_marketClientHandler->HandleInApp(product).InAppData.InAppEntity);
    }
    // Set and raised after the loop, so an OnInitialize handler already finds the products through
    // HasProduct.
    SetIsConnected(true);
    onInitialize_.Raise();
}

void StoreBillingBehaviour::OnInitializeFailed(Store::StoreStartFailure error, const std::string& message) {
    SetIsConnected(false);
    onInitializeFailed_.Raise(Store::ReasonText(error) + message);
}

std::shared_ptr<MarketClientHandler> StoreBillingBehaviour::CreateProductHandler(
    const std::shared_ptr<Store::IStoreExtensionSource>& provider) {
    return std::make_shared<AndroidMarketClientHandler>(provider);
}

// The converter made here has no extension source; OnInitialized later replaces it with one built
// from the store's.
MarketClientHandler& StoreBillingBehaviour::Handler() {
    // A delivery before the store reported itself initialized still needs a converter.
    if (!_marketClientHandler) _marketClientHandler = CreateProductHandler(nullptr);
    return *_marketClientHandler;
}

// Builds the record for a call turned away before reaching the store: the catalogue entry, empty
// receipt and ids, no payload.
PurchaseData StoreBillingBehaviour::Fallback(const std::string& productId) const {
    return PurchaseData(InAppData(GetInAppEntity(productId)), "", "", "", std::nullopt);
}

Engine::Task<Callback<PurchaseData>> StoreBillingBehaviour::AsyncPurchase(std::string productId) {
    return Purchase(std::static_pointer_cast<StoreBillingBehaviour>(shared_from_this()), std::move(productId));
}

// Static with `self` by value, so the coroutine's frame owns the back-end across every suspension,
// even if the caller drops its own pointer.
Engine::Task<Callback<PurchaseData>> StoreBillingBehaviour::Purchase(std::shared_ptr<StoreBillingBehaviour> self,
                                                                     std::string productId) {
    if (!self->m_StoreController) {
        self->onFailPurchase_.Raise(productId, "Not initialized");
        co_await self->Connect();
        co_return Callback<PurchaseData>(false, self->Fallback(productId), "Not Initialized");
    }
    bool started = false, flagChanged = false;
    {
        std::lock_guard lock(self->_syncer);
        // Both tests are needed: the flag is cleared as soon as a result enters the slot, so until
        // the waiting call takes that result only the full slot turns a second purchase away.
        if (!self->_storeCallback && !self->IsProcessPurchase()) {
            flagChanged = self->StoreIsProcessPurchase(true);
            // Recorded before StartPurchase, because a store that answers inside that call would
            // otherwise find no waiting product and its result would not be kept.
            self->waitingFor_ = productId;
            started = true;
        }
    }
    if (!started) co_return Callback<PurchaseData>(false, self->Fallback(productId), "Already in process");
    if (flagChanged) self->RaiseChangeProcessPurchase(true);

    self->m_StoreController->StartPurchase(productId);
    while (true) {
        // Only this call empties the slot: a result seen here is still there under the lock.
        if (self->_storeCallback) {
            std::lock_guard lock(self->_syncer);
            Callback<PurchaseData> result = *self->_storeCallback;
            self->_storeCallback.reset();
            self->waitingFor_.reset();
            co_return result;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Task<Callback<PurchaseData, Payload>> StoreBillingBehaviour::AsyncPurchase(std::string productId,
                                                                                   Payload payload) {
    auto self = std::static_pointer_cast<StoreBillingBehaviour>(shared_from_this());
    // The payload is not passed on to the purchase; it stays in this coroutine's frame and is
    // attached to the answer on success and failure alike.
    const Callback<PurchaseData> result = co_await self->AsyncPurchase(std::move(productId));
    co_return Callback<PurchaseData, Payload>(result.IsSuccess(), result.Data(), std::move(payload), result.Error());
}

Store::DeliveryAnswer StoreBillingBehaviour::ProcessPurchase(const Store::Product& purchaseEvent) {
    // CompletePurchase looks the product up here by the record's TransactionId and answers false,
    // confirming nothing, when there is no entry.
    _transactionProduct[purchaseEvent.transactionId] = purchaseEvent;
    PurchaseData data = Handler().HandleInApp(purchaseEvent);
    StoreEntity(data.InAppData.InAppEntity);
    HandlePurchase(std::move(data)).Forget();
    return Store::DeliveryAnswer::Pending;
}

// The first matching result wins; a full slot is never overwritten. While a call waits for "gems",
// a result for "coins" returns false and leaves the flag set, so the "gems" purchase still counts
// as running. With no call waiting, the same result returns false but clears the flag.
bool StoreBillingBehaviour::OfferResultLocked(const Callback<PurchaseData>& result, bool& flagCleared) {
    flagCleared = false;
    if (waitingFor_ && *waitingFor_ == result.Data().ProductId() && !_storeCallback) {
        _storeCallback = result;
        flagCleared = StoreIsProcessPurchase(false);
        return true;
    }
    // No call waits for it: the flag belongs to no purchase (clear it), else to the waiting one.
    if (!waitingFor_) flagCleared = StoreIsProcessPurchase(false);
    return false;
}

Engine::Task<bool> StoreBillingBehaviour::CompletePurchase(PurchaseData purchaseData) {
    auto found = _transactionProduct.find(purchaseData.TransactionId);
    if (found == _transactionProduct.end()) co_return false;
    // A copy, so a new delivery under the same transaction id during the events below cannot
    // change which product is confirmed.
    const Store::Product product = found->second;
    bool kept = false, flagCleared = false;
    {
        std::lock_guard lock(_syncer);
        kept = OfferResultLocked(Callback<PurchaseData>(true, purchaseData, std::string()), flagCleared);
    }
    if (!kept)
        Engine::Debug::Log(std::string(kLog) + " Purchase " + product.definition.id +
                           " completed with no purchase call waiting for it");
    // After the lock: a handler may call back into the back-end.
    onSuccessPurchase_.Raise(product.definition.id);
    if (m_StoreController) m_StoreController->ConfirmPending(product);
    if (flagCleared) RaiseChangeProcessPurchase(false);
    co_return true;
}

// The failure event goes out first, while the slot is still empty, so its handlers run before the
// waiting call can get its answer. The flag change is announced last.
void StoreBillingBehaviour::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailure failureReason) {
    const std::string reason = Store::ReasonText(failureReason);
    onFailPurchase_.Raise(product.definition.id, reason);
    PurchaseData data = Handler().HandleInApp(product);
    bool kept = false, flagCleared = false;
    {
        std::lock_guard lock(_syncer);
        kept = OfferResultLocked(Callback<PurchaseData>(false, std::move(data), reason), flagCleared);
    }
    if (!kept)
        Engine::Debug::Log(std::string(kLog) + " Purchase " + product.definition.id + " failed (" + reason +
                           ") with no purchase call waiting for it");
    if (flagCleared) RaiseChangeProcessPurchase(false);
}

// Unlike OnPurchaseFailed, this raises no OnFailPurchase; the error text travels only in the
// waiting call's answer.
void StoreBillingBehaviour::ChainFailed(const PurchaseData& purchaseData, const std::string& error) {
    bool kept = false, flagCleared = false;
    {
        std::lock_guard lock(_syncer);
        kept = OfferResultLocked(Callback<PurchaseData>(false, purchaseData, error), flagCleared);
    }
    if (!kept)
        Engine::Debug::Log(std::string(kLog) + " Purchase " + purchaseData.ProductId() +
                           " left unconfirmed with no purchase call waiting for it");
    if (flagCleared) RaiseChangeProcessPurchase(false);
}

void StoreBillingBehaviour::Restore() {
    // Does nothing until a converter exists, made either by OnInitialized or by an earlier
    // delivery through Handler().
    if (_marketClientHandler) _marketClientHandler->Restore();
}

}  // namespace Services::ConcreteServices::Billing
