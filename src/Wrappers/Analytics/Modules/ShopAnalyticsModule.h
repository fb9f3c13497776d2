#pragma once
// The shop: a coin buy (ShopController::OnProductBuy) sends SendInApp(name, "shop", 1, cost, "Gold")
// and then "Shop" / "Spent" = name; a store purchase started (OnPurchaseStarted) "Shop" / "Payments" =
// product id; a SuccessPaymentEvent on the bus SendPayment with its four values.
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"
#include "Services/ConcreteServices/Billing/SuccessPaymentEvent.h"

namespace Wrappers::Analytics {

class ShopAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }
    void OnSuccessPayment(Services::ConcreteServices::Billing::SuccessPaymentEvent& e);

private:
    void Wire(bool on);
    Engine::EventToken buy_;
    Engine::EventToken started_;
};

}  // namespace Wrappers::Analytics
