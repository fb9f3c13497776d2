#pragma once
// The price of a shop slot: its text (shown only when not empty) and the coin icon.
#include <string>

#include "CommonCode/Portable/UI/UISlot/UIModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShopPriceView : public Patterns::Portable::UI::UISlot::UIModule {
public:
    Engine::Ref<Engine::Text> Price;
    Engine::Ref<Engine::Image> CoinsImage;

    void SetPrice(const std::string& text) {
        if (!Price) return;
        Price->SetEnabled(!text.empty());
        Price->SetText(text);
    }
    void SetActiveCoinsImage(bool state) {
        if (CoinsImage) CoinsImage->SetEnabled(state);
    }
    void Clear() override {
        SetPrice("");
        SetActiveCoinsImage(false);
    }
};
