#pragma once
// Crafting reports: none; the controller does not create this module.
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class CraftAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override {}
    void Unsubscribe() override {}
};

}  // namespace Wrappers::Analytics
