/*
 * Numbers the places where offers appear and registers a name for each number.
 */
#pragma once
// The screen places where offers appear.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers {

// Offer rows list these numbers and OfferEntity casts them unchecked, so renumbering moves
// existing offers.
enum class OfferPlacementId : std::int32_t {
    None = 0,
    ShopPlacement = 1,
    InventoryPlacement = 2,
    BuilderPlacement = 3,
    Overlay_MultiView_Placement = 4,
    Overlay_Single_Placement = 5,
    CraftPlacement = 6,
    HUDPlacement = 7,
};

ENGINE_ENUM(OfferPlacementId, "Scripts.Offers.OfferPlacementId", None, ShopPlacement, InventoryPlacement,
            BuilderPlacement, Overlay_MultiView_Placement, Overlay_Single_Placement, CraftPlacement, HUDPlacement);

}  // namespace Scripts::Offers
