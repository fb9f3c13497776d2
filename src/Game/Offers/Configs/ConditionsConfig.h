#pragma once
// One row of the configuration table "Conditions": a named test over the latest value of one kind of
// condition event. Param: the expected values, separated by ","; Comparer: "==", "!=", ">", ">=",
// "<", "<=" or "[,]" (between the first and the second value, both included).
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Offers/Conditions/ConditionType.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers {

struct ConditionsConfig {
    std::string Id;  // rows without an id are skipped
    std::string Param;
    std::string Comparer;
    ConditionType Type{};
    bool IsTriggeringOffers = false;  // an event of this condition re-evaluates the offers that use it
};

ENGINE_TYPE(ConditionsConfig, "Scripts.Offers.ConditionsConfig")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"Conditions"})
    .Field("Id", &ConditionsConfig::Id)
    .Field("Param", &ConditionsConfig::Param)
    .Field("Comparer", &ConditionsConfig::Comparer)
    .Field("Type", &ConditionsConfig::Type)
    .Field("IsTriggeringOffers", &ConditionsConfig::IsTriggeringOffers);

}  // namespace Scripts::Offers
