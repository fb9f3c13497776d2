/*
 * Turns the raw value of one remote-configuration key into a banner list. ProcessData parses a
 * delivered value, stores the list under mutex_ and then passes it to the callback. Config hands
 * out a copy under the same lock, so a reader on another thread sees a whole list. A value that
 * fails to parse returns before the store.
 */
#include "Wrappers/Banners/BannerConfigReceiver.h"

#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"

namespace Wrappers::Banners {

namespace {
const char* SourceName(Platform::ConfigValueSource source) {
    switch (source) {
        case Platform::ConfigValueSource::Default: return "Default";
        case Platform::ConfigValueSource::Remote: return "Remote";
        default: return "Static";
    }
}
}  // namespace

BannerConfigReceiver::BannerConfigReceiver(std::string key, Callback onConfigReceived)
    : RemoteConfigListener(std::move(key)) {
    Listen();
    std::lock_guard lock(mutex_);
    OnConfigReceived = std::move(onConfigReceived);
}

BannerConfigReceiver::~BannerConfigReceiver() {
    StopListening();
    std::lock_guard lock(mutex_);
    OnConfigReceived = nullptr;
}

std::optional<BannersConfig> BannerConfigReceiver::Config() const {
    std::lock_guard lock(mutex_);
    return _config;
}

void BannerConfigReceiver::ProcessData(const Platform::ConfigValue& value) {
    Engine::Debug::Log(std::string("BannerConfigReceiver : ") + SourceName(value.Source) + " " + Key());
    auto parsed = Engine::JsonUtility::FromJson<BannersConfig>(value.StringValue());
    if (!parsed.Ok()) {
        Engine::Debug::LogWarning("[BannerConfigReceiver] The value of " + Key() + " is no banner list");
        return;
    }
    BannersConfig config = parsed.TakeValue();
    // The callback is copied under the lock but called after its release: std::mutex is not
    // recursive, so a callback that calls Config would otherwise deadlock.
    Callback callback;
    {
        std::lock_guard lock(mutex_);
        _config = config;
        callback = OnConfigReceived;
    }
    if (callback) callback(config);
}

}  // namespace Wrappers::Banners
