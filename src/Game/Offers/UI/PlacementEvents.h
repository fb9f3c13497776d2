#pragma once
// A placement announces itself on its first frame and leaves when destroyed. The placement is held
// through its screen controller's handle, so a message kept after the object died reads empty.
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

}  // namespace Scripts::Offers::UI
