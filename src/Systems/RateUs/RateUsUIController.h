#pragma once
// The rate-us window (scene "RateUsWindow"): shown when created; Yes stores the answer, opens the
// store's details page of the game and closes; No stores and closes; Later stores, restarts the
// cooldown and closes.
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::RateUs {

class RateUsUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* DetailsPath = "/store/apps/details";

    // The store host of the game settings + "/store/apps/details?id=" + the application identifier.
    static std::string APP_URL();
    void RedirectToStore();
    void Btn_Yes();
    void Btn_No();
    void Btn_Later();

    void OnCreate() override;
};

// For scene bindings: asks the controller to show the prompt when its rules allow.
class RateUsUIListener : public Engine::Component {
public:
    void Show();
};

}  // namespace Systems::RateUs

ENGINE_TYPE_AS(SystemsRateUsRateUsUIController, Systems::RateUs::RateUsUIController,
               "Systems.RateUs.RateUsUIController")
    .Base<Architecture::Core::View::UIController>();
