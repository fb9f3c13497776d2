#pragma once
// One day of the reward screen: title, the grant's count and icon, and the taken markers.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Services::DailyBonus {

class DailyBonusContentView : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::Image> _recievedBG;
    Engine::Ref<Engine::Image> _recievedConfirmImage;
    Engine::Ref<Engine::Text> _costLabel;
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Image> _slotIcon;

    // The taken markers are shown exactly when `taken`.
    void SetTaken(bool taken);
    bool IsTaken() const;
};

}  // namespace Services::DailyBonus

ENGINE_TYPE_AS(ServicesDailyBonusDailyBonusContentView, Services::DailyBonus::DailyBonusContentView,
               "Services.DailyBonus.DailyBonusContentView")
    .Base<Engine::Component>();
