#pragma once
// Pushed on the bus after every purchase attempt: the product id (or the payload), "Complete" or the
// failure text, "Real", and the catalogue price of the product.
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

struct PurchasePaymentEvent : public virtual Architecture::EventManager::IEventData {
    std::string BundleID;
    std::string Callback;
    std::string CurrencyType = "Real";
    float CurrencyValue = 0.0f;
};

ENGINE_TYPE(PurchasePaymentEvent, "Services.ConcreteServices.Billing.PurchasePaymentEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Services::Core::OutsideTypeNameAttribute("Purchase Real Payment"))
    .Field("BundleID", &PurchasePaymentEvent::BundleID)
    .Field("Callback", &PurchasePaymentEvent::Callback)
    .Field("CurrencyType", &PurchasePaymentEvent::CurrencyType)
    .Field("CurrencyValue", &PurchasePaymentEvent::CurrencyValue);

}  // namespace Services::ConcreteServices::Billing
