#pragma once
// The progress panel of a running craft.
//
// - UpdateProgress(timeLeft, craftTime), both in seconds: the text is the time left as a time span
//   ("00:01:30") above 60 seconds, else whole seconds cut ("42"); the fill is (craftTime - timeLeft) /
//   craftTime, full for a craft time of 0 or less.
// - UpdateProgress(process), on every CraftModel::OnCraftProgress while shown: the same span above 60
//   seconds, else the seconds left rounded to a whole number ("0." form, a half away from zero); the
//   acceleration cost of the controller as number text; the fill of the process's total time (full for
//   a total of 0 or less, never a fill that is not a number).
// While shown the cancel and accelerate buttons call the crafting controller.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "Game/Core/CraftSystem/CraftProcessData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Craft {
class CraftController;
}

namespace Game::UI {

class CraftProgressUIController : public Architecture::Core::View::UIController {
public:
    // Scene data (each optional).
    Engine::Ref<Engine::Text> ProgressText;
    Engine::Ref<Engine::Text> AccelerationText;
    Engine::Ref<Engine::Image> ProgressFill;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> accelerateButton;

    static Game::Craft::CraftController* Controller();

    void UpdateProgress(float timeLeft, float craftTime);
    void UpdateProgress(const std::shared_ptr<Game::Craft::CraftProcessData>& process);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken progress_, cancel_, accelerate_;
};

ENGINE_TYPE(CraftProgressUIController, "Game.UI.CraftProgressUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
