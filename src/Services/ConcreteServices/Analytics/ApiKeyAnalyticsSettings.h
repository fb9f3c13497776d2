#pragma once
// Settings record with one api key; nothing reads it.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct ApiKeyAnalyticsSettings {
    std::string ApiKey;
};

ENGINE_TYPE(ApiKeyAnalyticsSettings, "Services.ConcreteServices.Analytics.ApiKeyAnalyticsSettings")
    .Field("ApiKey", &ApiKeyAnalyticsSettings::ApiKey);

}  // namespace Services::ConcreteServices::Analytics
