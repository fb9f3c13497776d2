#pragma once
// Reads its key once on its first frame, when the remote configuration is usable; it reacts to nothing.
#include "Wrappers/RemoteConfig/RemoteConfigMonoListener.h"

namespace Wrappers::RemoteConfig {

class RemoteConfigReaction : public RemoteConfigMonoListener {
public:
    void ProcessData(const std::string& /*key*/, const Platform::ConfigValue& /*value*/) override {}
    void OnStart() override;
};

}  // namespace Wrappers::RemoteConfig
