#pragma once
// Runs the action of each key it knows when that key's value arrives. "advertise_enabled" only logs
// the value.
#include <functional>
#include <map>

#include "Wrappers/RemoteConfig/AbstractRemoteConfigMonoListener.h"

namespace Wrappers::RemoteConfig {

class RemoteConfigMonoListener : public AbstractRemoteConfigMonoListener {
public:
    std::map<std::string, std::function<void(const Platform::ConfigValue&)>> actionsCollection;

    void ProcessData(const std::string& key, const Platform::ConfigValue& value) override;
    void OnCreate() override;
};

}  // namespace Wrappers::RemoteConfig
