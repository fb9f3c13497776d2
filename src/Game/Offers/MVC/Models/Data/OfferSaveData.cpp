/*
 * Gives the offers' saved record its stored form, mapping each date to round-trip text and back.
 * Both record types are registered here, the per-offer one and the list that holds them. A date
 * that does not parse throws out of the property setter, while an absent one passes through as
 * null.
 */
#include "Game/Offers/MVC/Models/Data/OfferSaveData.h"

#include <stdexcept>
#include <string>

#include "Game/Offers/Entities/OfferEntity.h"
#include "Game/Offers/MVC/Models/Data/OffersData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers::MVC::Models::Data {

// The show history is not taken from the offer: the record starts with its own empty list, which
// the model then hands to the offer.
OfferSaveData::OfferSaveData(const OfferEntity& offer)
    : OfferId(offer.OfferId),
      AvailableUntil(offer.AvailableUntil),
      NextAvailableAt(offer.NextAvailableAt),
      PurchaseCount(offer.PurchaseCount) {}

namespace {

// Dates as local time with its offset.
std::string DateText(const Engine::DateTime& d) {
    // The Local mark is what makes the "o" form carry the offset.
    return Engine::DateTime::SpecifyKind(d, Engine::DateTimeKind::Local).ToString("o");
}
Engine::DateTime ReadDate(const std::string& text) {
    auto d = Engine::DateTime::ParseRoundTrip(text);
    // Throws instead of answering no date, because an absent AvailableUntil means that no window
    // is open and would quietly change the offer's state.
    if (!d) throw std::runtime_error("not a round-trip date: \"" + text + "\"");
    return Engine::DateTime::SpecifyKind(*d, Engine::DateTimeKind::Local);
}
std::optional<std::string> OptionalText(const std::optional<Engine::DateTime>& d) {
    if (!d) return std::nullopt;
    return DateText(*d);
}
std::optional<Engine::DateTime> OptionalDate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return ReadDate(*text);
}

}  // namespace

ENGINE_TYPE(OfferSaveData, "Scripts.Offers.MVC.Models.Data.OfferSaveData")
    .Field("OfferId", &OfferSaveData::OfferId)
    .Property(
        "AvailableUntil", [](const OfferSaveData& s) { return OptionalText(s.AvailableUntil); },
        [](OfferSaveData& s, std::optional<std::string> v) { s.AvailableUntil = OptionalDate(v); })
    .Property(
        "NextAvailableAt", [](const OfferSaveData& s) { return OptionalText(s.NextAvailableAt); },
        [](OfferSaveData& s, std::optional<std::string> v) { s.NextAvailableAt = OptionalDate(v); })
    .Field("PurchaseCount", &OfferSaveData::PurchaseCount)
    .Field("ShownCount", &OfferSaveData::ShownCount)
    .Property(
        "ShowHistory",
        [](const OfferSaveData& s) {
            std::vector<std::string> out;
            // A null history is written as an empty list.
            if (s.ShowHistory)
                for (const auto& d : *s.ShowHistory) out.push_back(DateText(d));
            return out;
        },
        [](OfferSaveData& s, std::vector<std::string> v) {
            // Fills a new list and swaps it in at the end, so a bad date halfway leaves the old
            // history in place.
            auto list = std::make_shared<std::vector<Engine::DateTime>>();
            for (const auto& t : v) list->push_back(ReadDate(t));
            s.ShowHistory = std::move(list);
        })
    .Field("IsExcluded", &OfferSaveData::IsExcluded);

ENGINE_TYPE(OffersData, "Scripts.Offers.MVC.Models.Data.OffersData")
    .Attribute(Services::Core::OutsideTypeNameAttribute("OffersData"))
    .Field("Offers", &OffersData::Offers);

}  // namespace Scripts::Offers::MVC::Models::Data
