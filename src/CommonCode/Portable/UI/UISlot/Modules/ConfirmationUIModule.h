#pragma once
// A slot that asks for a yes before it presses its linked slot's button. Callers that want no
// question set DoAsk to false after FirstOrCreate<ConfirmationUIModule>().
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class ConfirmationUIModule : public SimpleUISlot {
public:
    using SimpleUISlot::Initialize;

    Engine::Ref<SimpleUISlot> _linkedSlot;
    bool DoAsk = true;
    Engine::Ref<Engine::SceneObject> _confirmButtons;
    Engine::Ref<Engine::SceneObject> Description;

    void AskConfirm();
    void Answer(bool state);
    void Initialize() override {}
    void Clear() override {}
    // The slot wiring, then the linked slot is the SimpleUISlot on this object.
    void Reset() override;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
