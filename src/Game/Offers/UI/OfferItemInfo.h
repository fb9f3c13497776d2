#pragma once
// One reward item of an item row: its picture and quantity.
#include <cstdint>
#include <memory>

#include "engine/resources/Sprite.h"

namespace Scripts::Offers::UI {

struct OfferItemInfo {
    std::shared_ptr<Engine::Sprite> Sprite;
    std::int32_t Quantity = 0;
};

}  // namespace Scripts::Offers::UI
