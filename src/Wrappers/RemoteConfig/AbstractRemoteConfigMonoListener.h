#pragma once
// A scene component that listens to one remote-configuration key while it is enabled. ProcessData may
// run on the fetch's worker thread; after OnDisable returns (it waits for a call in progress) it is
// never called again.
#include <string>

#include "Wrappers/RemoteConfig/RemoteConfigSubscription.h"
#include "engine/core/Component.h"

namespace Wrappers::RemoteConfig {

class AbstractRemoteConfigMonoListener : public Engine::Component {
public:
    std::string Key;  // set in the scene

    virtual void ProcessData(const std::string& key, const Platform::ConfigValue& value) = 0;

    void OnEnable() override {
        subscription_.Start(
            [this](const std::string& key, const Platform::ConfigValue& value) { ProcessData(key, value); });
    }
    void OnDisable() override { subscription_.Stop(); }

private:
    RemoteConfigSubscription subscription_;
};

}  // namespace Wrappers::RemoteConfig
