/*
 * Defines the small messages that the offers code exchanges over the event bus and registers each
 * struct by name, with its bases and fields, in the type registry. A message carries ids, texts
 * and numbers, not pointers to live offers, so a receiver looks the offer up by OfferId;
 * PlacementStatusChanged is the exception and names a placement instead. A default-constructed
 * message holds zeros, empty texts and false. The registrations repeat the structs' bases and
 * fields by hand, so a new field or interface has to be added in both places.
 */
#pragma once
// The offers engine's other bus messages. Pushed here: PlacementStatusChanged (a placement opened or
// closed), OfferPurchaseRequestEvent (the player pressed buy), OfferImpression (the first display of
// a show window). Listened to here: OfferPurchaseSuccessfulEvent (a purchase of the offer went through).
#include <cstdint>
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "Services/ConcreteServices/Analytics/ParameterNameAttribute.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "Wrappers/Analytics/IAnalyticsEvent.h"
#include "engine/types/TypeRegistry.h"

namespace OfferEvents {

struct OfferEndedEvent : Architecture::EventManager::IEventData {
    OfferEndedEvent() = default;
    // Being explicit, this keeps a bare offer id from turning silently into an event.
    explicit OfferEndedEvent(std::int32_t offerId) : OfferId(offerId) {}
    std::int32_t OfferId = 0;
};

// Code that names this type gets a deprecation warning from the compiler, while its registered
// name stays available.
struct [[deprecated]] OfferFirstShownEvent : Architecture::EventManager::IEventData,
                                             Wrappers::Analytics::IAnalyticsEvent {
    OfferFirstShownEvent() = default;
    explicit OfferFirstShownEvent(std::int32_t offerId) : OfferId(offerId) {}
    std::int32_t OfferId = 0;
};

struct PlacementStatusChanged : Architecture::EventManager::IEventData, Wrappers::Analytics::IAnalyticsEvent {
    PlacementStatusChanged() = default;
    PlacementStatusChanged(std::string placementId, bool state) : PlacementId(std::move(placementId)), State(state) {}
    std::string PlacementId;  // the placement's OfferPlacementId name
    bool State = false;       // open
};

struct OfferPurchasedAnalyticsEvent : Architecture::EventManager::IEventData, Wrappers::Analytics::IAnalyticsEvent {
    OfferPurchasedAnalyticsEvent() = default;
    // Discount is not an argument: it stays 0 unless the sender assigns it after construction.
    OfferPurchasedAnalyticsEvent(std::int32_t offerId, std::string price) : OfferId(offerId), Price(std::move(price)) {}
    std::int32_t OfferId = 0;
    std::string Price;
    float Discount = 0.0f;
};

// The success event below repeats the offer and reward ids but has no placement, so a listener
// that needs the placement afterwards has to keep it from this request.
struct OfferPurchaseRequestEvent : Architecture::EventManager::IEventData {
    OfferPurchaseRequestEvent() = default;
    OfferPurchaseRequestEvent(std::int32_t offerId, std::int32_t rewardId, std::string placementId)
        : OfferId(offerId), RewardId(rewardId), PlacementId(std::move(placementId)) {}
    std::int32_t OfferId = 0;
    std::int32_t RewardId = 0;
    std::string PlacementId;  // the placement's name, or empty
};

struct OfferPurchaseSuccessfulEvent : Architecture::EventManager::IEventData {
    OfferPurchaseSuccessfulEvent() = default;
    // Both ids have the same type, so swapped arguments still compile: the offer comes first, then
    // the reward.
    OfferPurchaseSuccessfulEvent(std::int32_t offerId, std::int32_t rewardId) : OfferId(offerId), RewardId(rewardId) {}
    std::int32_t OfferId = 0;
    std::int32_t RewardId = 0;
};

struct OfferShownEvent : Architecture::EventManager::IEventData {
    OfferShownEvent() = default;
    // An id and a count of the same type: the order matters here too, as the compiler cannot tell
    // them apart.
    OfferShownEvent(std::int32_t offerId, std::int32_t repeatImpressions)
        : OfferId(offerId), RepeatImpressions(repeatImpressions) {}
    std::int32_t OfferId = 0;
    std::int32_t RepeatImpressions = 0;
};

struct OfferImpression : Architecture::EventManager::IEventData {
    OfferImpression() = default;
    explicit OfferImpression(std::int32_t offerId) : OfferId(offerId) {}
    std::int32_t OfferId = 0;
};

using Services::ConcreteServices::Analytics::ParameterNameAttribute;
using Services::Core::OutsideTypeNameAttribute;

// The member pointer is checked by the compiler but the quoted names are plain text, so renaming a
// struct or a member leaves its registered name as it was.
ENGINE_TYPE(OfferEndedEvent, "OfferEvents+OfferEndedEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Field("OfferId", &OfferEndedEvent::OfferId);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
ENGINE_TYPE(OfferFirstShownEvent, "OfferEvents+OfferFirstShownEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Implements<Wrappers::Analytics::IAnalyticsEvent>()
    .Field("OfferId", &OfferFirstShownEvent::OfferId);
#pragma GCC diagnostic pop
ENGINE_TYPE(PlacementStatusChanged, "OfferEvents+PlacementStatusChanged")
    .Implements<Architecture::EventManager::IEventData>()
    .Implements<Wrappers::Analytics::IAnalyticsEvent>()
    .Field("PlacementId", &PlacementStatusChanged::PlacementId)
    .Field("State", &PlacementStatusChanged::State);
ENGINE_TYPE(OfferPurchasedAnalyticsEvent, "OfferEvents+OfferPurchasedAnalyticsEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Implements<Wrappers::Analytics::IAnalyticsEvent>()
    .Field("OfferId", &OfferPurchasedAnalyticsEvent::OfferId)
    .Field("Price", &OfferPurchasedAnalyticsEvent::Price)
    .Field("Discount", &OfferPurchasedAnalyticsEvent::Discount);
ENGINE_TYPE(OfferPurchaseRequestEvent, "OfferEvents+OfferPurchaseRequestEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(OutsideTypeNameAttribute("OfferPurchaseRequestEvent"))
    .Field("OfferId", &OfferPurchaseRequestEvent::OfferId)
    .Field("RewardId", &OfferPurchaseRequestEvent::RewardId)
    .Field("PlacementId", &OfferPurchaseRequestEvent::PlacementId);
ENGINE_TYPE(OfferPurchaseSuccessfulEvent, "OfferEvents+OfferPurchaseSuccessfulEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Field("OfferId", &OfferPurchaseSuccessfulEvent::OfferId)
    .Field("RewardId", &OfferPurchaseSuccessfulEvent::RewardId);
ENGINE_TYPE(OfferShownEvent, "OfferEvents+OfferShownEvent")
    .Implements<Architecture::EventManager::IEventData>()
    .Field("OfferId", &OfferShownEvent::OfferId)
    .Field("RepeatImpressions", &OfferShownEvent::RepeatImpressions)
    .With(ParameterNameAttribute("", true));
// The attribute's name, "Impression", is a separate text from both the struct's name and the
// registered name; a change to one does not carry over to the others.
ENGINE_TYPE(OfferImpression, "OfferEvents+OfferImpression")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(OutsideTypeNameAttribute("Impression"))
    .Field("OfferId", &OfferImpression::OfferId);

}  // namespace OfferEvents
