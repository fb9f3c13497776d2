#pragma once
// Reports every processed drop (`DropSystem::DropProcessedEvent`): "Game" / "Drop" = balance id.
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class DropAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDropProcessed(Game::Core::Development::Systems::DropSystem::DropProcessedEvent& e);
};

}  // namespace Wrappers::Analytics
