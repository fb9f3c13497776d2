/*
 * Connects the remote banner list, the image downloads and the panel. Initialize makes the
 * receiver and the cache; a list that reaches the callback is queued to the main thread, where
 * ProcessConfigReceived gives it to a fresh BannerLoader. ShowRequest takes another path: it reads
 * the receiver's latest list directly and the images from the cache, so a banner can be shown from
 * files saved in an earlier session.
 */
#include "Wrappers/Banners/BannerController.h"

#include "CommonCode/Tools/Extensions/AndroidExtension.h"
#include "CommonCode/Tools/Extensions/FilesIOExtensions.h"
#include "Services/Core/GameEngineEventListener.h"
#include "Services/Core/ServicesManager.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"

namespace Wrappers::Banners {

using CommonCode::Tools::Extensions::AndroidArchitecture;
using CommonCode::Tools::Extensions::AndroidExtension;

BannerController::BannerController() = default;
BannerController::~BannerController() = default;

bool BannerController::SupportArchitecture() {
    return AndroidExtension::SystemArchitecture() != AndroidArchitecture::ARM64v8;
}

void BannerController::Inject(Services::Core::ServicesManager& servicesManager,
                              ::Architecture::EventManager::EventManager&) {
    // Without settings _versionCode stays as it was. It must be set before Initialize, which
    // builds the key from it: "7" gives "banner_config7".
    const Services::Core::ServiceSettings* settings =
        servicesManager.SettingsCollection()
            ? servicesManager.SettingsCollection()->GetServiceSettings<BannerController>()
            : nullptr;
    if (settings)
        if (auto own = settings->GetSetting<BannerControllerSettings>()) _versionCode = own->VersionCode;
}

Engine::Task<bool> BannerController::Initialize() {
    if (!SupportArchitecture()) {
        SetState(Services::Core::ServiceState::Failed);
        return Engine::FromResult(false);
    }
    // The queued lambda may run after the controller is gone. It holds only a weak pointer to
    // life_, which expires with the controller, so the lock test keeps it from using a dangling
    // this.
    std::weak_ptr<char> life = life_;
    _configReceiver = std::make_unique<BannerConfigReceiver>(ConfigName(), [this, life](const BannersConfig& config) {
        // Downloads and files belong to the main thread.
        Services::Core::GameEngineEventListener::SingleOnUpdate([this, life, config] {
            if (life.lock()) ProcessConfigReceived(config);
        });
    });
    _cache = std::make_shared<BannersCache>("/Promo/", ".png");
    SetState(Services::Core::ServiceState::Success);
    return Engine::FromResult(true);
}

void BannerController::ProcessConfigReceived(const BannersConfig& config) {
    if (!_cache) return;
    _config = config;
    // A new loader replaces the old one, but downloads still running hold their own loader alive
    // and finish into the same cache and counters.
    _loader = std::make_shared<BannerLoader>(_cache, config, counters_);
    _loader->ProcessConfig(config);
}

std::optional<BannersConfig> BannerController::ReceivedConfig() const {
    return _configReceiver ? _configReceiver->Config() : std::nullopt;
}

void BannerController::ProcessClick(const BannerInfo& info) { Engine::AddressOpener::Open(info.PromotionURL); }

void BannerController::ShowRequest(BannerUIController& view) {
    if (!SupportArchitecture() || !_cache) return;
    const auto config = ReceivedConfig();
    if (!config) return;
    view.OnClick(&BannerController::ProcessClick);
    const auto info = config->GetRandomBanner();
    if (!info) return;
    // Null, for instance, while the picked banner's first download is still running. Data whose
    // files could not be read has no sprite and is not shown.
    const auto data = _cache->GetData(info->Name);
    if (!data) {
        Engine::Debug::LogWarning("Null data");
        return;
    }
    if (data->IsInitialized()) view.Show(*info, *data);
}

void BannerController::CreateDefaultConfig() {
    BannersConfig config;
    BannerInfo banner;
    banner.Name = "Default";
    banner.IsActive = true;
    banner.Precache = true;
    banner.Mass = 1.0f;
    banner.BannerURL = DefaultBannerURL;
    banner.BannerFormat = ".png";
    banner.PromotionURL = DefaultPromotionURL;
    config._banners.push_back(banner);
    const std::string folder = Engine::Paths::PersistentFolder() + "/Promo/";
    std::string error;
    if (!CommonCode::Tools::Extensions::FilesIOExtensions::CreateFolderIfMissing(folder) ||
        !Engine::Files::WriteAllText(folder + "Config.json", Engine::JsonUtility::ToJson(config), &error))
        Engine::Debug::LogError("[BannerController] Cannot write the default banner list: " + error);
}

}  // namespace Wrappers::Banners
