#pragma once
// Raised on the bus each time a pet is fed.
#include "Architecture/EventManager/IEventData.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

struct TameFedEvent : Architecture::EventManager::IEventData {};

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction
