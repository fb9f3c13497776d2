/*
 * Finds the offer by a linear scan of the controller's model and subtracts the local clock from
 * its window end, so the answer is fresh at each call; a controller without a model gives zero.
 */
#include "Game/Offers/MVC/Controllers/OffersControllerExtensions.h"

#include "Game/Offers/MVC/Controllers/OffersController.h"

namespace Scripts::Offers::MVC::Controllers::OffersControllerExtensions {

Engine::TimeSpan GetTime(const OffersController& controller, std::int32_t offerId) {
    auto* model = controller.Model();
    if (!model) return Engine::TimeSpan::Zero();
    for (const auto& offer : model->Offers())
        if (offer->OfferId == offerId)
            return offer->AvailableUntil ? *offer->AvailableUntil - Engine::DateTime::Now() : Engine::TimeSpan::Zero();
    return Engine::TimeSpan::Zero();
}

}  // namespace Scripts::Offers::MVC::Controllers::OffersControllerExtensions
