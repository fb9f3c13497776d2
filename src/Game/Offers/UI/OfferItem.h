#pragma once
// A small tile of an item row: a picture and a quantity, or "+" and the number of items left out.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scripts::Offers::UI {

class OfferItem : public Engine::Component {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _quantity;

    void Paint(std::shared_ptr<Engine::Sprite> sprite, std::int32_t quantity) {
        if (auto* image = _image.Get()) image->SetSprite(std::move(sprite));
        if (auto* text = _quantity.Get()) text->SetText(std::to_string(quantity));
    }
    void Paint(std::int32_t quantity) {
        if (auto* text = _quantity.Get()) text->SetText("+" + std::to_string(quantity));
    }
};

}  // namespace Scripts::Offers::UI

ENGINE_TYPE_AS(OffersOfferItem, Scripts::Offers::UI::OfferItem, "OfferItem");
