#pragma once
// A placement announces itself on its first frame and leaves when destroyed. The placement is held
// through its screen controller's handle, so a message kept after the object died reads empty.
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/EventManager/IEventData.h"
#include "Game/Offers/UI/IPlacementUI.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers::UI {

struct PlacementCreateEvent : Architecture::EventManager::IEventData {
    PlacementCreateEvent() = default;
    explicit PlacementCreateEvent(IPlacementUI* placement) : Placement(placement) {}
    IPlacementUI* Placement = nullptr;
};

struct PlacementDestroyEvent : Architecture::EventManager::IEventData {
    PlacementDestroyEvent() = default;
    explicit PlacementDestroyEvent(IPlacementUI* placement) : Placement(placement) {}
    IPlacementUI* Placement = nullptr;
};

ENGINE_TYPE(PlacementCreateEvent, "Patterns.Scripts.Offers.PlacementCreateEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE(PlacementDestroyEvent, "Patterns.Scripts.Offers.PlacementDestroyEvent")
    .Implements<Architecture::EventManager::IEventData>();

// The architecture root's event bus, or none.
inline Architecture::EventManager::EventManager* PlacementBus() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}
// Pushes the placement's create event; false without a bus.
inline bool AnnouncePlacement(IPlacementUI* placement) {
    auto* bus = PlacementBus();
    if (!bus) return false;
    PlacementCreateEvent created(placement);
    bus->PushEvent(created);
    return true;
}
inline void WithdrawPlacement(IPlacementUI* placement) {
    if (auto* bus = PlacementBus()) {
        PlacementDestroyEvent destroyed(placement);
        bus->PushEvent(destroyed);
    }
}

}  // namespace Scripts::Offers::UI
