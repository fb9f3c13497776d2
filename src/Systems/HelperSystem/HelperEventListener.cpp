#include "Systems/HelperSystem/HelperEventListener.h"

#include <algorithm>

#include "engine/types/TypeRegistry.h"

namespace HelperSystem {

void HelperEventListener::AddEvent(Data::HelperEventType recievedEvent) {
    if (!IsReceived(recievedEvent)) _recievedEvents.push_back(recievedEvent);
}

void HelperEventListener::RemoveEvent(Data::HelperEventType eventType) { std::erase(_recievedEvents, eventType); }

bool HelperEventListener::IsReceived(Data::HelperEventType eventType) const {
    return std::find(_recievedEvents.begin(), _recievedEvents.end(), eventType) != _recievedEvents.end();
}

ENGINE_TYPE(HelperEventListener, "HelperSystem.HelperEventListener").Base<Engine::Component>();

}  // namespace HelperSystem
