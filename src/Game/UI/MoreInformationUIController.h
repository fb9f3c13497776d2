/*
 * Merges the clicks of several buttons into a single response list, so a listener need not know
 * which button was used.
 */
#pragma once
// A group of "more information" buttons: a click on any of them raises OnMore.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Scripts::UI::More {

class MoreInformationUIController : public Architecture::Core::View::UIController {
public:
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    Engine::ResponseList<> _onMore;

    // Returned by reference, so listeners are added to the very list that NeedMoreInformation
    // invokes.
    Engine::ResponseList<>& OnMore() { return _onMore; }
    void NeedMoreInformation() { _onMore.Invoke(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Each token is kept beside its button because removal needs both, even if _buttons is changed
    // in the meantime.
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::EventToken>> _tokens;
};

}  // namespace Scripts::UI::More

ENGINE_TYPE_AS(ScriptsUIMoreInformationUIController, Scripts::UI::More::MoreInformationUIController,
               "Scripts.UI.More.MoreInformationUIController")
    .Base<Architecture::Core::View::UIController>();
