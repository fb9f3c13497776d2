// The game's nine analytics modules, in the order every AnalyticsController builds them.
#include "AssetsManagement/BalanceLoader.h"
#include "AssetsManagement/LoginManager.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "Wrappers/Analytics/Modules/BattleAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/BuildAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DefaultAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DropAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/FishingAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/InitializationAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/MapAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/PlayerAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/ShopAnalyticsModule.h"

namespace AppRoot {

namespace {
using namespace Wrappers::Analytics;

// The constant exists for its initializer: running the lambda during static initialization
// installs the factory without any explicit call from start-up code. Nothing reads the value,
// hence the maybe_unused mark. If this object file sits in a static library, the linker has to be
// made to keep it, or the registration never happens.
[[maybe_unused]] const bool kGameAnalyticsModules = [] {
    // Only the factory is stored here; modules come into being when it is called, and each call
    // makes a fresh set. The modules of one set share the same behaviour and the same bus, which
    // is passed as a raw pointer and so is not kept alive by this code.
    AnalyticsController::SetModulesFactory(
        [](const std::shared_ptr<AnalyticsController::IAnalyticsBehaviour>& behaviour,
           Architecture::EventManager::EventManager* bus) -> std::vector<std::shared_ptr<IAnalyticsModule>> {
            // A braced list is evaluated left to right, so the modules are constructed in the
            // written order and take the same positions in the vector. Moving an entry changes
            // both.
            return {
                std::make_shared<InitializationAnalyticsModule>(behaviour, bus,
                                                                Patterns::Loaders::BalanceLoader::OnBalanceLoad,
                                                                Patterns::Loaders::LoginManager::OnBundlesLoad),
                std::make_shared<DefaultAnalyticsModule>(behaviour, bus),
                std::make_shared<BuildAnalyticsModule>(behaviour, bus),
                std::make_shared<ShopAnalyticsModule>(behaviour, bus),
                std::make_shared<BattleAnalyticsModule>(behaviour, bus),
                std::make_shared<DropAnalyticsModule>(behaviour, bus),
                std::make_shared<FishingAnalyticsModule>(behaviour, bus),
                std::make_shared<MapAnalyticsModule>(behaviour, bus),
                std::make_shared<PlayerAnalyticsModule>(behaviour, bus),
            };
        });
    return true;
}();
}  // namespace

}  // namespace AppRoot
