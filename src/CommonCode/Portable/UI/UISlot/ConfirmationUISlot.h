#pragma once
// A slot that asks before it calls back: SetActive shows the confirmation panel, Confirm answers.
#include <any>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "CommonCode/Portable/UI/UISlot/UIModulesHandler.h"

namespace Patterns::Portable::UI::UISlot {

class ConfirmationUISlot : public UIModulesHandler {
public:
    using UIModulesHandler::Initialize;
    using ClickCallback = std::function<void(SimpleUISlot*, const std::any&)>;

    Engine::Ref<Engine::SceneObject> _confirmPanel;
    bool DoAsk = true;
    Engine::Event<SimpleUISlot*, const std::any&> OnClick;
    std::any OnClickData;

    void SetCallback(ClickCallback onClickCallback, std::any onClickData = {});
    // Shows the panel whatever the argument says.
    void SetActive(bool state);
    // Hides the panel; a yes calls the callback with the owner slot and the data.
    void Confirm(bool state);
    void Clear() override;
};

}  // namespace Patterns::Portable::UI::UISlot
