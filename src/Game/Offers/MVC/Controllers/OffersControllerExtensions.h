#pragma once
// The time left of an offer's show window.
#include <cstdint>

#include "engine/text/DateTime.h"

namespace Scripts::Offers::MVC::Controllers {

class OffersController;

namespace OffersControllerExtensions {
// For the only loaded offer with the id: its window end minus now (negative once passed); zero
// without a window or without such an offer.
Engine::TimeSpan GetTime(const OffersController& controller, std::int32_t offerId);
}  // namespace OffersControllerExtensions

}  // namespace Scripts::Offers::MVC::Controllers
