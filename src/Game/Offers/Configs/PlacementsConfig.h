#pragma once
// One row of the configuration table "Placements": how many offer views a placement shows at once and
// the postfix of their view template names.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers {

struct PlacementsConfig {
    std::int32_t Id = 0;  // an OfferPlacementId
    std::string Name;     // descriptive
    std::int32_t Positions = 0;
    std::string PrefabPostfix;
};

ENGINE_TYPE(PlacementsConfig, "Scripts.Offers.PlacementsConfig")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"Placements"})
    .Field("Id", &PlacementsConfig::Id)
    .Field("Name", &PlacementsConfig::Name)
    .Field("Positions", &PlacementsConfig::Positions)
    .Field("PrefabPostfix", &PlacementsConfig::PrefabPostfix);

}  // namespace Scripts::Offers
