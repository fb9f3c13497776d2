#pragma once
// The version gate: a necessary start-up service that downloads the version list and fails for good
// when its "minversionandroid" is newer than the application's version (the panel then offers only
// quitting). A transport failure leaves it NotInitialized and hands the retry to the internet check.
#include <memory>
#include <string>

#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/Core/AbstractService.h"

namespace Services::ConcreteServices::CheckVersion {

class CheckVersionService : public Core::AbstractService {
public:
    static constexpr const char* kVersionPartText = "[VersionControl] Version part ";
    static constexpr const char* kCacheParameter = "nocache";

    bool IsNecessary() const override { return true; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    static const std::string& CurrentVersion() { return currentVersion_; }
    bool IsValidVersion() const { return isValidVersion_; }
    void SetIsValidVersion(bool value) { isValidVersion_ = value; }
    const std::string& CheckUrl() const { return _checkUrl; }

    static std::string GetPlatformBasedKey() { return "minversionandroid"; }
    // Dotted versions compared part by part from the left as whole numbers; a missing part counts as
    // 0. A part that is not a number, reached before the versions differ, throws
    // std::invalid_argument (Initialize logs it and lets the build pass).
    static bool IsUpdateNeeded(const std::string& appVersion, const std::string& minVersion);
    // The address with the cache-busting number as a query parameter ("?" or "&" as it needs; a
    // fragment stays last).
    static std::string WithCacheBuster(const std::string& url, const std::string& number);

protected:
    bool IsEnoughSettingsHandler(const Core::ServiceSettings* serviceSettings,
                                 std::vector<std::exception_ptr>& exceptions) override;

private:
    static inline std::string currentVersion_;
    std::string _checkUrl;
    std::shared_ptr<Internet::InternetService> _internetService;
    bool isValidVersion_ = false;
};

ENGINE_TYPE(CheckVersionService, "Services.ConcreteServices.CheckVersion.CheckVersionService")
    .Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::CheckVersion
