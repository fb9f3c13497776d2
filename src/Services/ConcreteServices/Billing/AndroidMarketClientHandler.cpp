/*
 * Turns a store product into the purchase record used by the billing code and forwards restore
 * requests to the store. The constructor takes the store extensions once, and Restore later
 * depends on them. HandleInApp builds the catalogue entry and asks AnalyticsId for the id reported
 * with the purchase.
 */
#include "Services/ConcreteServices/Billing/AndroidMarketClientHandler.h"

#include "Services/ConcreteServices/Billing/Lifecycle/SetRequestOrientation.h"
#include "engine/io/App.h"

namespace Services::ConcreteServices::Billing {

namespace {
bool IsBlank(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') return false;
    return true;
}
}  // namespace

AndroidMarketClientHandler::AndroidMarketClientHandler(
    const std::shared_ptr<Platform::Store::IStoreExtensionSource>& provider)
    : _storeExtensions(provider ? provider->GetStoreExtensions() : nullptr) {
    // Outside the running game (tools, tests of the editor's path) there is no phone application.
    if (Engine::App::IsRunningAsGame())
        _activityLifecycleCallbacks = std::make_shared<SetRequestOrientation>();
    else
        _activityLifecycleCallbacks = std::make_shared<DummyLifecycleCallbacks>();
}

std::string AndroidMarketClientHandler::AnalyticsId(const std::string& receipt, const std::string& transactionId) {
    // The size test comes first, so an oversized receipt is never scanned.
    if (receipt.size() > MaxSearchedReceipt || IsBlank(receipt)) return transactionId;
    const std::size_t at = receipt.find("GPA.");
    if (at == std::string::npos || at == 0) return transactionId;
    // find returned a position inside the text, so the subtraction cannot wrap. With "GPA." at 3,
    // the receipt needs at least 27 characters.
    if (receipt.size() - at < OrderIdLength) return transactionId;
    return receipt.substr(at, OrderIdLength);
}

PurchaseData AndroidMarketClientHandler::HandleInApp(const Platform::Store::Product& product) {
    InAppEntity entity;
    entity.id = product.definition.id;
    entity.storeSpecifiedId = product.definition.storeSpecificId;
    entity.price = product.pricing.price;
    entity.priceString = product.pricing.priceText;
    // Converted by number, so both enums must keep equal values for equal kinds.
    entity.inAppType = static_cast<InAppType>(static_cast<int>(product.definition.type));
    entity.isAvailable = product.available;
    entity.currency = product.pricing.currencyCode;
    return PurchaseData(InAppData(entity), product.receipt, product.transactionId,
                        AnalyticsId(product.receipt, product.transactionId), std::nullopt);
}

void AndroidMarketClientHandler::Restore() {
    if (!_storeExtensions) return;
    // The callback holds only a weak reference: an answer arriving after the handler is gone does
    // nothing.
    std::weak_ptr<AndroidMarketClientHandler> weak = weak_from_this();
    _storeExtensions->RestoreEarlier([weak](bool result) {
        if (auto self = weak.lock())
            if (self->OnRestore) self->OnRestore(result);
    });
}

}  // namespace Services::ConcreteServices::Billing
