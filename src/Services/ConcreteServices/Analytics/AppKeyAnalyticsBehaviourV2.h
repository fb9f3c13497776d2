#pragma once
// The second app-key back-end: as AppKeyAnalyticsBehaviour, and its SetUserProperty forms do nothing.
#include "Services/ConcreteServices/Analytics/AppKeyAnalyticsBehaviour.h"

namespace Services::ConcreteServices::Analytics {

class AppKeyAnalyticsBehaviourV2 : public AppKeyAnalyticsBehaviourBase {
public:
    using AppKeyAnalyticsBehaviourBase::SetUserProperty;
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, bool) override {}
};

ENGINE_TYPE(AppKeyAnalyticsBehaviourV2, "Services.ConcreteServices.Analytics.AppKeyAnalyticsBehaviourV2")
    .Base<AppKeyAnalyticsBehaviourBase>();

}  // namespace Services::ConcreteServices::Analytics
