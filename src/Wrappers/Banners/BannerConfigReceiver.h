#pragma once
// Listens to the banner list's remote-configuration key. The current value is read during
// construction, before the callback is stored, so the first list reaches Config alone; later lists
// (reported by the remote configuration, maybe on its worker thread) also reach the callback, on the
// thread that delivered them. A value that is no banner list is logged and keeps the last good one.
#include <functional>
#include <mutex>
#include <optional>

#include "Wrappers/Banners/BannersConfig.h"
#include "Wrappers/RemoteConfig/RemoteConfigListener.h"

namespace Wrappers::Banners {

class BannerConfigReceiver : public RemoteConfig::RemoteConfigListener {
public:
    using Callback = std::function<void(const BannersConfig&)>;

    BannerConfigReceiver(std::string key, Callback onConfigReceived);
    ~BannerConfigReceiver() override;

    // A copy: written on the delivering thread, read on the main thread.
    std::optional<BannersConfig> Config() const;

protected:
    void ProcessData(const Platform::ConfigValue& value) override;

private:
    mutable std::mutex mutex_;
    std::optional<BannersConfig> _config;
    Callback OnConfigReceived;
};

}  // namespace Wrappers::Banners
