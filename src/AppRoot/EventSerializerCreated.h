#pragma once
// Pushed by the database manager each time it has opened the game database of a slot; the root
// answers by building a new state persistence driver over it.
#include "Architecture/EventManager/IEventData.h"

namespace AppRoot {

class EventSerializerCreated : public Architecture::EventManager::IEventData {};

}  // namespace AppRoot
