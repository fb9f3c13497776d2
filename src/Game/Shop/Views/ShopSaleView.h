/*
 * Switches a slot's sale marks together: SetSale passes one state to three objects and, through
 * Write, to three texts. Clear is the same call with false and empty strings, so a reused slot
 * keeps no old prices.
 */
#pragma once
// The sale marks of a shop slot: ribbon, notice and the sale/old price line. The shop only clears it.
#include <string>

#include "CommonCode/Portable/UI/UISlot/UIModule.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class ShopSaleView : public Patterns::Portable::UI::UISlot::UIModule {
public:
    Engine::Ref<Engine::SceneObject> _saleRibbon;
    Engine::Ref<Engine::SceneObject> _saleNotify;
    Engine::Ref<Engine::Text> _saleNotifyText;
    Engine::Ref<Engine::SceneObject> _salePriceLine;
    Engine::Ref<Engine::Text> _salePriceText;
    Engine::Ref<Engine::Text> _oldPriceText;

    // The state decides visibility and the strings are written either way: SetSale(true, "-30%")
    // shows the percents but leaves both price texts enabled and blank.
    void SetSale(bool state, const std::string& salePercents = {}, const std::string& salePrice = {},
                 const std::string& oldPrice = {}) {
        if (_saleRibbon) _saleRibbon->SetActive(state);
        if (_saleNotify) _saleNotify->SetActive(state);
        if (_salePriceLine) _salePriceLine->SetActive(state);
        Write(_saleNotifyText, state, salePercents);
        Write(_salePriceText, state, salePrice);
        Write(_oldPriceText, state, oldPrice);
    }
    void Clear() override { SetSale(false); }

private:
    // A text that is not set is skipped, so a slot may have just some of the marks.
    static void Write(Engine::Ref<Engine::Text>& text, bool state, const std::string& value) {
        if (!text) return;
        text->SetEnabled(state);
        text->SetText(value);
    }
};
