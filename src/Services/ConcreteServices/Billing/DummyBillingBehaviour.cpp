/*
 * Answers purchases without any store: the plain form builds the failed result from the catalogue
 * entry, and the payload form wraps it.
 */
#include "Services/ConcreteServices/Billing/DummyBillingBehaviour.h"

#include <utility>

namespace Services::ConcreteServices::Billing {

using Core::Callback;

Engine::Task<Callback<PurchaseData>> DummyBillingBehaviour::AsyncPurchase(std::string productId) {
    // Throws for an id missing from the catalogue, as the task's error.
    PurchaseData data(InAppData(GetInAppEntity(productId)), "", "", "", std::nullopt);
    co_return Callback<PurchaseData>(false, std::move(data), std::string());
}

Engine::Task<Callback<PurchaseData, Payload>> DummyBillingBehaviour::AsyncPurchase(std::string productId,
                                                                                   Payload payload) {
    // The one-argument call selects the plain overload; its key-not-found error passes through
    // this wait to the caller.
    const Callback<PurchaseData> result = co_await AsyncPurchase(std::move(productId));
    // The payload goes back to the caller despite the failure.
    co_return Callback<PurchaseData, Payload>(result.IsSuccess(), result.Data(), std::move(payload), result.Error());
}

}  // namespace Services::ConcreteServices::Billing
