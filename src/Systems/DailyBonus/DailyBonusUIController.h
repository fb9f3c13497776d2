#pragma once
// The reward screen of the "DailyBonus" scene: the seven days, the take button and the close button.
//
// - Created: the controller and its record; the close button shown exactly when nothing waits.
// - While enabled: the days drawn (title: the text of "Day " + (i + 1) in the category "DailyBonus";
//   the row of day i: its count and its item's icon; the taken markers by IsRewardTaken(i)); redrawn
//   on OnAvailableRewardsChanged; OnRewardStateChanged shows the close button exactly when nothing
//   waits. The take button takes and can be pressed only while a reward waits; the close button
//   unloads "DailyBonus" asynchronously.
#include <memory>
#include <vector>

#include "Systems/DailyBonus/DailyBonusContentView.h"
#include "Systems/DailyBonus/DailyBonusData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Services::DailyBonus {

class DailyBonusController;

class DailyBonusUIController : public Engine::Component {
public:
    static constexpr const char* Category = "DailyBonus.";

    // Set in the scene.
    Engine::Ref<Engine::Button> _buttonTake;
    Engine::Ref<Engine::Button> _buttonClose;
    std::vector<Engine::Ref<DailyBonusContentView>> _views;

    DailyBonusController* Controller() const;
    std::shared_ptr<DailyBonusData> Data;

    void Draw();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StateChanged(bool waiting);
    void Close();

    Engine::EventToken stateToken_, redrawToken_, takeToken_, closeToken_;
};

}  // namespace Services::DailyBonus

ENGINE_TYPE_AS(ServicesDailyBonusDailyBonusUIController, Services::DailyBonus::DailyBonusUIController,
               "Services.DailyBonus.DailyBonusUIController")
    .Base<Engine::Component>();
