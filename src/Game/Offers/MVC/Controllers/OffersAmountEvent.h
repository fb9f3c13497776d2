/*
 * Reports the size of the active-offer set kept by OffersAnalyticController, which pushes one
 * after each change of that set.
 */
#pragma once
// How many offers are active now (analytics name "Offers Amount").
#include <cstdint>

#include "Architecture/EventManager/IEventData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers::MVC::Controllers {

struct OffersAmountEvent : Architecture::EventManager::IEventData {
    OffersAmountEvent() = default;
    // Explicit, so a plain integer is not turned into an event by accident.
    explicit OffersAmountEvent(std::int32_t amount) : Amount(amount) {}
    std::int32_t Amount = 0;
};

ENGINE_TYPE(OffersAmountEvent, "Scripts.Offers.MVC.Controllers.OffersAmountEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(Services::Core::OutsideTypeNameAttribute("Offers Amount"))
    .Field("Amount", &OffersAmountEvent::Amount);

}  // namespace Scripts::Offers::MVC::Controllers
