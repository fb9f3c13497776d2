#pragma once
// The purchase service's entry in the services settings: the product configuration whose
// descriptions are the catalogue.
#include <memory>
#include <vector>

#include "Services/ConcreteServices/Billing/IInAppConfiguration.h"
#include "Services/ConcreteServices/Billing/InAppConfiguration.h"
#include "Services/Core/IServiceSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

class BillingService;

class BillingSettings : public Core::IServiceSettings<BillingService>, public IInAppConfiguration {
public:
    std::shared_ptr<InAppConfiguration> _inAppConfiguration;

    // Empty when no configuration is set.
    const std::vector<InAppEntityDescription>& GetDescriptions() const override {
        static const std::vector<InAppEntityDescription> none;
        return _inAppConfiguration ? _inAppConfiguration->GetDescriptions() : none;
    }
};

ENGINE_TYPE(BillingSettings, "Services.ConcreteServices.Billing.BillingSettings").Implements<IInAppConfiguration>();

}  // namespace Services::ConcreteServices::Billing
