#pragma once
// Building: "Building" / "Built" = the scene-object name of the placed part
// (ConstructController::OnStructurePlaced).
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class BuildAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }

private:
    void Wire(bool on);
    Engine::EventToken placed_;
};

}  // namespace Wrappers::Analytics
