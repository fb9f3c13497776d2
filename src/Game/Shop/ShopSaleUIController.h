#pragma once
// The shop's sale banner: the sale's percent and the time left until 24 hours after the first start
// of the application. Each frame shows "HH:MM:SS" of what is left; at 0 s or less it turns its object
// off and logs "SALE ENDED " + the span. It only announces the sale: no price is lowered.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Text.h"

class ShopSaleUIController : public Engine::Component {
public:
    static constexpr double SaleHours = 24.0;

    Engine::DateTime _firstLaunch;
    Engine::DateTime _saleTime;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _percentsText;
    Engine::TimeSpan _ts;

    // "-{0}%" with the percent.
    void IndicateSale(int percents);
    // The sale's end is still ahead.
    bool IsActive() const;

    void OnStart() override;
    void OnFrame() override;
};

ENGINE_TYPE(ShopSaleUIController, "ShopSaleUIController").Base<Engine::Component>();
