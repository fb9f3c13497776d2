#pragma once
// Marks the shop's offer button with the placement it belongs to; no behaviour of its own.
#include "Game/Offers/UI/OfferPlacementController.h"

namespace Scripts::Offers::UI {

class OfferShopButtonView : public Engine::Component {
public:
    Engine::Ref<OfferPlacementController> placement;
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferShopButtonView, Scripts::Offers::UI::OfferShopButtonView, "OfferShopButtonView");
