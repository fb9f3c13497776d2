#pragma once
// Taming: "Tame" / "Tamed" = the tamed creature's balance id (SmartAITame::OnTameThis), and
// "Tame" {"Feed": ""} for every TameFedEvent on the bus.
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameFedEvent.h"

namespace Wrappers::Analytics {

class DefaultAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }
    void OnTameFed(Game::Environment::SmartAI::Modules::TameInteraction::TameFedEvent& e);

private:
    void Wire(bool on);
    Engine::EventToken tamed_;
};

}  // namespace Wrappers::Analytics
