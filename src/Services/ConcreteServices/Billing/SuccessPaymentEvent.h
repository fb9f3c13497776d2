#pragma once
// Pushed on the bus once per successful store purchase. Its four values are set by the constructor
// and read-only; it carries the analytics payment contract, so the analytics side sends it as a
// payment.
#include <string>
#include <utility>

#include "Architecture/EventManager/IEventData.h"
#include "Services/ConcreteServices/Analytics/IAnalyticsPayment.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

class SuccessPaymentEvent : public virtual Architecture::EventManager::IEventData, public Analytics::IAnalyticsPayment {
public:
    SuccessPaymentEvent(std::string paymentId, float inAppPrice, std::string inAppName,
                        std::string inAppCurrencyIsoCode)
        : paymentId_(std::move(paymentId)),
          inAppPrice_(inAppPrice),
          inAppName_(std::move(inAppName)),
          inAppCurrencyIsoCode_(std::move(inAppCurrencyIsoCode)) {}

    std::string PaymentId() const override { return paymentId_; }  // the store order id
    float InAppPrice() const override { return inAppPrice_; }      // the product's decimal price
    std::string InAppName() const override { return inAppName_; }  // the product id
    std::string InAppCurrencyISOCode() const override { return inAppCurrencyIsoCode_; }

private:
    std::string paymentId_;
    float inAppPrice_;
    std::string inAppName_;
    std::string inAppCurrencyIsoCode_;
};

ENGINE_TYPE(SuccessPaymentEvent, "Services.ConcreteServices.Billing.SuccessPaymentEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Implements<Analytics::IAnalyticsPayment>()
    .ReadOnlyProperty("PaymentId", &SuccessPaymentEvent::PaymentId)
    .ReadOnlyProperty("InAppPrice", &SuccessPaymentEvent::InAppPrice)
    .ReadOnlyProperty("InAppName", &SuccessPaymentEvent::InAppName)
    .ReadOnlyProperty("InAppCurrencyISOCode", &SuccessPaymentEvent::InAppCurrencyISOCode);

}  // namespace Services::ConcreteServices::Billing
