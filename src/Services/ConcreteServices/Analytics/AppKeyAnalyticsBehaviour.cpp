/*
 * Checks the app-key settings record and keeps it once it passes. InjectSettings relies on
 * IsEnoughSettings for the verdict, and callers wanting the reasons pass a list that receives one
 * exception per problem.
 */
#include "Services/ConcreteServices/Analytics/AppKeyAnalyticsBehaviour.h"

#include <stdexcept>

#include "Architecture/Common/Exceptions.h"
#include "Services/Core/ServiceSettings.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::Analytics {

namespace {
// Empty text counts as blank too, because the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

bool AppKeyAnalyticsBehaviourBase::InjectSettings(const Core::ServiceSettings* serviceSettings) {
    // A true answer implies a non-null serviceSettings, which makes the dereference valid; on
    // false the earlier settings_ stays.
    if (IsEnoughSettings(serviceSettings, nullptr)) settings_ = serviceSettings->GetSetting<AppKeyAnalyticsSettings>();
    return false;
}

bool AppKeyAnalyticsBehaviourBase::IsEnoughSettings(const Core::ServiceSettings* serviceSettings,
                                                    std::vector<std::exception_ptr>* exceptions) {
    std::vector<std::exception_ptr> local;
    auto& list = exceptions ? *exceptions : local;
    // Clearing drops the caller's earlier entries, so the final empty test reflects this check
    // alone.
    list.clear();
    auto settings = serviceSettings ? serviceSettings->GetSetting<AppKeyAnalyticsSettings>() : nullptr;
    if (!settings) {
        list.push_back(std::make_exception_ptr(std::runtime_error(MissingSettingsText)));
        return false;
    }
    // Both keys are tested before returning: a blank AppKey and a blank SecretKey yield two
    // entries.
    if (IsBlank(settings->AppKey)) list.push_back(std::make_exception_ptr(std::runtime_error(AppKeyEmptyText)));
    if (IsBlank(settings->SecretKey)) list.push_back(std::make_exception_ptr(std::runtime_error(SecretKeyEmptyText)));
    return list.empty();
}

void AppKeyAnalyticsBehaviour::SetUserProperty(const std::string&, const std::string&) {
    // The exception is logged, not thrown, so the caller carries on.
    Engine::Debug::LogException(Architecture::NotImplementedException("The method or operation is not implemented."));
}

void AppKeyAnalyticsBehaviour::SetUserProperty(const std::string&, bool) {
    Engine::Debug::LogException(Architecture::NotImplementedException("The method or operation is not implemented."));
}

}  // namespace Services::ConcreteServices::Analytics
