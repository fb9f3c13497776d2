/*
 * Puts a logging and event layer over one replaceable back-end. Inject has to run first, because
 * it creates the back-end that the other operations reach through Behaviour or a copied pointer.
 * Both purchase forms start the back-end's purchase and hand its task to Answered, which waits,
 * lets PushEvents report the outcome and passes the result on unchanged. The coroutines take what
 * they need by value or as a local copy, so that it lasts across their waits.
 */
#include "Services/ConcreteServices/Billing/BillingService.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Billing/BillingSettings.h"
#include "Services/ConcreteServices/Billing/PurchasePaymentEvent.h"
#include "Services/ConcreteServices/Billing/StoreBillingBehaviour.h"
#include "Services/ConcreteServices/Billing/SuccessPaymentEvent.h"
#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Billing {

using Core::Callback;

namespace {
// An absent payload counts as blank, like an empty one. The characters are read as unsigned
// because std::isspace is undefined for negative values.
bool IsBlank(const Payload& payload) {
    if (!payload) return true;
    for (unsigned char c : *payload)
        if (!std::isspace(c)) return false;
    return true;
}
}  // namespace

std::shared_ptr<AbstractBillingBehaviour> BillingService::CreateBehaviour(Core::ServicesManager& /*servicesManager*/) {
    if (factory_) return factory_();
    return std::make_shared<StoreBillingBehaviour>();
}

void BillingService::Inject(Core::ServicesManager& servicesManager,
                            ::Architecture::EventManager::EventManager& eventManager) {
    // Stays null when there is no settings collection or the lookup throws; Inject then carries on
    // with no products instead of failing.
    std::shared_ptr<BillingSettings> settings;
    try {
        if (servicesManager.SettingsCollection())
            settings = servicesManager.SettingsCollection()->GetServiceSettingsBaseOnType<BillingSettings>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string(logName) + " " + e.what());
    }
    if (!settings) Engine::Debug::LogError(std::string(logName) + " No BillingSettings: the catalogue is empty");
    // A repeated Inject replaces the back-end, so handlers and event subscriptions added to the
    // earlier one do not carry over.
    _behaviour = CreateBehaviour(servicesManager);
    const Engine::TypeInfo* type = Engine::TypeRegistry::TypeOf(*_behaviour);
    Engine::Debug::Log(std::string(logName) + " Created " + (type ? type->Name() : std::string("?")));
    _behaviour->Inject(servicesManager, eventManager);
    const std::vector<InAppEntityDescription> descriptions =
        settings ? settings->GetDescriptions() : std::vector<InAppEntityDescription>{};
    // This is the other Inject overload, which fills the catalogue; the one above only passes on
    // the service dependencies.
    _behaviour->Inject(MarketId(), descriptions);
    _eventManager = &eventManager;
}

AbstractBillingBehaviour& BillingService::Behaviour() const {
    if (!_behaviour) throw std::logic_error(std::string(logName) + " has no back-end before Inject");
    return *_behaviour;
}

Engine::Task<bool> BillingService::Initialize() {
    // The local copy keeps this back-end alive across both waits, even if another Inject replaces
    // the member meanwhile.
    std::shared_ptr<AbstractBillingBehaviour> behaviour = _behaviour;
    if (!behaviour) throw std::logic_error(std::string(logName) + " has no back-end before Inject");
    if (!co_await behaviour->Initialize()) {
        Engine::Debug::Log(std::string(logName) + " behavior initialization failure");
        co_return false;
    }
    co_await behaviour->Connect();
    Engine::Debug::Log(std::string(logName) + " behavior connected");
    // Reached only after Connect has finished without throwing; an error there leaves the state
    // untouched.
    SetState(Core::ServiceState::Success);
    co_return true;
}

void BillingService::Connect() {
    ++connectRequests_;
    Engine::Debug::Log(std::string(logName) + " Connect");
    RunConnect(_behaviour).Forget();
}

// The pointer is taken by value, so the coroutine itself owns the back-end while it connects and
// does not need the service.
Engine::Task<void> BillingService::RunConnect(std::shared_ptr<AbstractBillingBehaviour> behaviour) {
    if (!behaviour) throw std::logic_error(std::string(logName) + " has no back-end before Inject");
    co_await behaviour->Connect();
}

void BillingService::Purchase(const std::string& id, std::function<void(const PurchaseData&)> data) {
    RunPurchase(AsyncPurchase(id), std::move(data)).Forget();
}

// Static and given the started task, so it touches no service member after the wait.
Engine::Task<void> BillingService::RunPurchase(Engine::Task<Callback<PurchaseData>> purchase,
                                               std::function<void(const PurchaseData&)> data) {
    const Callback<PurchaseData> result = co_await purchase;
    if (data) data(result.Data());
}

Engine::Task<Callback<PurchaseData>> BillingService::AsyncPurchase(std::string productId) {
    Engine::Debug::Log(std::string(logName) + " Purchase " + productId);
    // This method is not a coroutine, so before Inject the missing back-end throws straight to the
    // caller and not through the task.
    Engine::Task<Callback<PurchaseData>> purchase = Behaviour().AsyncPurchase(productId);
    // Copied before the call below moves productId; without a payload both ids are the same.
    std::string bundleId = productId;
    return Answered(this, life_, std::move(purchase), std::move(productId), std::move(bundleId), std::nullopt);
}

Engine::Task<Callback<PurchaseData, Payload>> BillingService::AsyncPurchase(std::string productId, Payload payload) {
    Engine::Debug::Log(std::string(logName) + " Purchase " + productId + (payload ? " payload " + *payload : ""));
    Engine::Task<Callback<PurchaseData, Payload>> purchase = Behaviour().AsyncPurchase(productId, payload);
    // An absent payload gives an empty bundle id, while the item name falls back to the product
    // id. For product "coins", payload "pack" gives "pack" for both; a payload of one space gives
    // bundle " " and name "coins".
    std::string bundleId = payload.value_or(std::string());
    return Answered(this, life_, std::move(purchase), std::move(productId), std::move(bundleId), std::move(payload));
}

template <class R>
Engine::Task<R> BillingService::Answered(BillingService* self, std::weak_ptr<char> life, Engine::Task<R> purchase,
                                         std::string productId, std::string bundleId, Payload payload) {
    R result = co_await purchase;
    // Must come before any use of self, which may dangle after the wait; the caller still gets the
    // result.
    if (life.expired()) co_return result;
    const std::string inAppName = IsBlank(payload) ? productId : *payload;
    // Rebuilt as the one-datum form, so that both purchase forms share PushEvents.
    self->PushEvents(productId, bundleId, inAppName,
                     Callback<PurchaseData>(result.IsSuccess(), result.Data(), result.Error()));
    co_return result;
}

void BillingService::PushEvents(const std::string& productId, const std::string& bundleId, const std::string& inAppName,
                                const Callback<PurchaseData>& result) {
    PurchasePaymentEvent payment;
    payment.BundleID = bundleId;
    payment.CurrencyType = "Real";
    payment.Callback = "Complete";
    // The catalogue's price now: the store's once it reported the product (throws for a missing id).
    payment.CurrencyValue = Behaviour().GetInAppEntity(productId).price.ToFloat();
    if (!result.IsSuccess()) payment.Callback = result.Error();
    if (!_eventManager) return;
    if (result.IsSuccess()) {
        // The success event takes price and currency from the entry delivered with the purchase,
        // whereas the payment event reads the catalogue.
        const InAppEntity& bought = result.Data().InAppData.InAppEntity;
        SuccessPaymentEvent success(result.Data().AnalyticsTransactionID, bought.price.ToFloat(), inAppName,
                                    bought.currency);
        _eventManager->PushEvent(success);
    }
    _eventManager->PushEvent(payment);
}

}  // namespace Services::ConcreteServices::Billing
