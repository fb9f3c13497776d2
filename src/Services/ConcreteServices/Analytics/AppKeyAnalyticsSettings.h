#pragma once
// Settings record of the app-key analytics back-ends, read from the analytics service's settings
// entry. SecretKey is a secret: it has no built-in value, it is not in the registered field list (no
// serializer or dump writes it), and the text form shows it as "***" when set.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

struct AppKeyAnalyticsSettings {
    std::string AppKey;
    std::string SecretKey;

    // "AppKey=<key>, SecretKey=***" ("SecretKey=" when it is empty).
    std::string ToString() const { return "AppKey=" + AppKey + ", SecretKey=" + (SecretKey.empty() ? "" : "***"); }
};

ENGINE_TYPE(AppKeyAnalyticsSettings, "Services.ConcreteServices.Analytics.AppKeyAnalyticsSettings")
    .Field("AppKey", &AppKeyAnalyticsSettings::AppKey);

}  // namespace Services::ConcreteServices::Analytics
