#pragma once
// What a screen that shows offers offers the registry: its screen controller, its placement id, and
// adding and removing an offer.
#include <cstdint>

#include "Game/Offers/Configs/OfferPlacementId.h"
#include "Game/Offers/Entities/OfferEntity.h"

namespace Architecture::Core::View {
class UIController;
}

namespace Scripts::Offers::UI {

class IPlacementUI {
public:
    virtual ~IPlacementUI() = default;
    virtual Architecture::Core::View::UIController* UIController() = 0;
    virtual OfferPlacementId Id() const = 0;
    virtual void AddOffer(const std::shared_ptr<OfferEntity>& offer) = 0;
    virtual void RemoveOffer(std::int32_t offerId) = 0;
};

}  // namespace Scripts::Offers::UI
