#pragma once
// Developer panel of the localization logger: the empty and missing keys, one a line, and the button
// that writes both lists to their files. Nothing without a logger.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tools::Admin {

class LocalizationAdminUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Button> _serializeMissing;
    Engine::Ref<Engine::Text> _textEmpty;
    Engine::Ref<Engine::Text> _textMissing;

    void UpdateText();
    void Serialize();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken serialize_;
};

}  // namespace Tools::Admin
