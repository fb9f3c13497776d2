#pragma once
// One row of the configuration table "OfferGroups": offers that take turns, one at a time, while the
// trigger conditions hold. ConditionTriggers is split at "," and "."; OffersId at "," only.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers {

struct OffersGroupConfig {
    std::int32_t GroupId = 0;
    std::string ConditionTriggers;
    std::string OffersId;
    std::int32_t FallbackOfferId = 0;  // picked once every member has been displayed
    std::int32_t Cooldown = 0;         // seconds; replaces each member's own
};

ENGINE_TYPE(OffersGroupConfig, "Scripts.Offers.OffersGroupConfig")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"OfferGroups"})
    .Field("GroupId", &OffersGroupConfig::GroupId)
    .Field("ConditionTriggers", &OffersGroupConfig::ConditionTriggers)
    .Field("OffersId", &OffersGroupConfig::OffersId)
    .Field("FallbackOfferId", &OffersGroupConfig::FallbackOfferId)
    .Field("Cooldown", &OffersGroupConfig::Cooldown);

}  // namespace Scripts::Offers
