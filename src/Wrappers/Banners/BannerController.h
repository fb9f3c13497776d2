#pragma once
// The promo banners' service (not necessary). It listens to the banner list of remote configuration
// under ConfigName ("banner_config" + VersionCode), downloads the active banners' images into the
// cache, and on request shows a banner picked by weight in a panel. On an ARM64 device it fails its
// start-up and shows nothing.
//
// Lists reported after start-up reach ProcessConfigReceived on the main thread (a list delivered on
// the remote configuration's worker is handed over first); the list read when the receiver is made
// stays in its Config only and downloads nothing.
#include <memory>
#include <optional>
#include <string>

#include "Services/Core/AbstractService.h"
#include "Services/Core/IServiceSettings.h"
#include "Wrappers/Banners/BannerConfigReceiver.h"
#include "Wrappers/Banners/BannerLoader.h"
#include "Wrappers/Banners/BannerUIController.h"
#include "Wrappers/Banners/BannersCache.h"
#include "engine/types/TypeRegistry.h"

namespace Wrappers::Banners {

class BannerController : public Services::Core::AbstractService {
public:
    static constexpr const char* ConfigPrefix = "banner_config";
    static constexpr const char* DefaultBannerURL = "https://promo.example.com/pebbletoss/banner.png";
    static constexpr const char* DefaultPromotionURL = "https://promo.example.com/pebbletoss";

    BannerController();
    ~BannerController() override;

    bool IsNecessary() const override { return false; }
    void Inject(Services::Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    const std::string& VersionCode() const { return _versionCode; }
    void SetVersionCode(std::string versionCode) { _versionCode = std::move(versionCode); }
    std::string ConfigName() const { return ConfigPrefix + _versionCode; }
    static bool SupportArchitecture();

    // Main thread.
    void ProcessConfigReceived(const BannersConfig& config);
    void ShowRequest(BannerUIController& view);
    static void ProcessClick(const BannerInfo& info);
    // Writes one active "Default" banner to the persistent data folder + "/Promo/Config.json".
    void CreateDefaultConfig();

    // What a session reports.
    std::optional<BannersConfig> ReceivedConfig() const;
    const std::optional<BannersConfig>& LastConfig() const { return _config; }
    const std::shared_ptr<BannersCache>& Cache() const { return _cache; }
    const BannerLoader::Counters& Downloads() const { return *counters_; }

private:
    std::string _versionCode;
    std::optional<BannersConfig> _config;
    std::unique_ptr<BannerConfigReceiver> _configReceiver;
    std::shared_ptr<BannerLoader> _loader;
    std::shared_ptr<BannersCache> _cache;
    std::shared_ptr<BannerLoader::Counters> counters_ = std::make_shared<BannerLoader::Counters>();
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

ENGINE_TYPE(BannerController, "Wrappers.Banners.BannerController").Base<Services::Core::AbstractService>();

// The service's entry settings: the suffix of the banner list's key.
class BannerControllerSettings : public Services::Core::IServiceSettings<BannerController> {
public:
    std::string VersionCode;
};

ENGINE_TYPE(BannerControllerSettings, "Wrappers.Banners.BannerControllerSettings")
    .Field("VersionCode", &BannerControllerSettings::VersionCode);

}  // namespace Wrappers::Banners
