#pragma once
// Developer panel of the experience statistics, refreshed every frame while shown:
//   _minuteText  "Period \"Last Minute\" \n Experience/Second {average of the last 60 s} "
//   _sessionText "Period \"Session : {session id}\" \n Experience/Second : {session average} "
//   _levelText   "Period \"Level : {level}\" \n  Experience/Second : {level average}", or " No Player ".
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Tools::Admin {

class GameStatisticsUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Text> _minuteText;
    Engine::Ref<Engine::Text> _sessionText;
    Engine::Ref<Engine::Text> _levelText;

    void OnFrame() override;
    void UpdateTexts();
};

}  // namespace Tools::Admin
