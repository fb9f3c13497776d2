#pragma once
// One row of the configuration table "Offers": an offer selling one reward in some placements.
// List fields (Conditions, ForcedCondition, ExcludedOffers, PlacementId) are split at "," and ".".
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers {

struct OffersConfig {
    bool IsOn = false;  // rows switched off are not loaded
    std::int32_t OfferId = 0;
    std::string Conditions;       // condition ids that must all hold to activate the offer
    std::string ForcedCondition;  // condition ids; while any holds the offer is ended
    std::string LabelText;        // localization key of the offer view's label
    std::int32_t RewardId = 0;
    std::string PlacementId;     // OfferPlacementId numbers
    std::string ExcludedOffers;  // offer ids ended when this one is bought
    std::string ViewPrefab;
    std::int32_t Lifetime = 0;       // seconds from the first display; 0: a one-time offer
    std::int32_t Cooldown = 0;       // seconds after it ended or was bought (a group's replaces it)
    std::int32_t PurchaseLimit = 0;  // -1: unlimited
    std::int32_t ShowLimit = 0;      // displays allowed before it stops being ready; -1: unlimited
    std::int32_t Priority = 0;
    std::string MiniViewPrefab;
    bool Notifications = false;
};

ENGINE_TYPE(OffersConfig, "Scripts.Offers.OffersConfig")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"Offers"})
    .Field("IsOn", &OffersConfig::IsOn)
    .Field("OfferId", &OffersConfig::OfferId)
    .Field("Conditions", &OffersConfig::Conditions)
    .Field("ForcedCondition", &OffersConfig::ForcedCondition)
    .Field("LabelText", &OffersConfig::LabelText)
    .Field("RewardId", &OffersConfig::RewardId)
    .Field("PlacementId", &OffersConfig::PlacementId)
    .Field("ExcludedOffers", &OffersConfig::ExcludedOffers)
    .Field("ViewPrefab", &OffersConfig::ViewPrefab)
    .Field("Lifetime", &OffersConfig::Lifetime)
    .Field("Cooldown", &OffersConfig::Cooldown)
    .Field("PurchaseLimit", &OffersConfig::PurchaseLimit)
    .Field("ShowLimit", &OffersConfig::ShowLimit)
    .Field("Priority", &OffersConfig::Priority)
    .Field("MiniViewPrefab", &OffersConfig::MiniViewPrefab)
    .Field("Notifications", &OffersConfig::Notifications);

}  // namespace Scripts::Offers
