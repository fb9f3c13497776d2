#pragma once
// The language chooser of the settings screen: a drop-down whose option texts are language codes.
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/Dropdown.h"

namespace Systems::Localization {

class LocalizationUIController : public Engine::Component {
public:
    Engine::Ref<Engine::Dropdown> dd;

    // The drop-down's selection handler.
    void Listen(int index);
    // The language-change handler: selects the option of the loaded language.
    void UpdateLocalization(const std::string& locale);
    // The editor reset: the drop-down among this component's children.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken changed_;
    Engine::EventToken selection_;
};

}  // namespace Systems::Localization
