#pragma once
// Start-up downloads: "Server" / "Balance" = the balance version (BalanceLoader::OnBalanceLoad) and
// "Server" / "Bundles" = the bundles version (LoginManager::OnBundlesLoad). The two loaders sit above
// this layer, so the module is given their class-wide events (which live for the run).
#include <string>

#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class InitializationAnalyticsModule : public AbstractAnalyticsModule {
public:
    using VersionEvent = Engine::Event<const std::string&>;
    InitializationAnalyticsModule(std::shared_ptr<IAnalyticsBehaviour> behaviour,
                                  Architecture::EventManager::EventManager* eventManager, VersionEvent& onBalanceLoad,
                                  VersionEvent& onBundlesLoad)
        : AbstractAnalyticsModule(std::move(behaviour), eventManager),
          onBalanceLoad_(&onBalanceLoad),
          onBundlesLoad_(&onBundlesLoad) {}
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }

private:
    void Wire(bool on);
    VersionEvent* onBalanceLoad_;
    VersionEvent* onBundlesLoad_;
    Engine::EventToken balance_;
    Engine::EventToken bundles_;
};

}  // namespace Wrappers::Analytics
