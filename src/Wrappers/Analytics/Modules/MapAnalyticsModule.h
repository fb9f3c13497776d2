#pragma once
// Boat travel: "Map" / "TravelStart" and "Map" / "TravelFinished" = the island's display name
// (PathManager's static events).
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class MapAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }

private:
    void Wire(bool on);
    Engine::EventToken started_;
    Engine::EventToken finished_;
};

}  // namespace Wrappers::Analytics
