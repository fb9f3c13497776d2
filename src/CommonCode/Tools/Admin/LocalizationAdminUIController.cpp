/*
 * Shows the localization logger's empty and missed keys as two texts and passes the button's click
 * on to SerializeAll. Subscribe hooks the button and fills the texts once; the lists are copied as
 * text at that moment, so keys logged later show only after another UpdateText call.
 */
#include "CommonCode/Tools/Admin/LocalizationAdminUIController.h"

#include "Systems/Localization/LocalizationLogger.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(LocalizationAdminUIController, "Tools.Admin.LocalizationAdminUIController")
    .Base<Architecture::Core::View::UIController>();

using Systems::Localization::LocalizationLogger;

namespace {
// The line break goes before each key but the first, so keys "a" and "b" give "a\nb" with no
// trailing break, and an empty list gives an empty text.
std::string Keys(const std::vector<Systems::Localization::LocalizationLogUnit>& units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) text += (i ? "\n" : "") + units[i].LanguageKey;
    return text;
}
}  // namespace

void LocalizationAdminUIController::Subscribe() {
    if (_serializeMissing) serialize_ = _serializeMissing->OnClick().AddListener(this, [this] { Serialize(); });
    UpdateText();
}

// The token kept by Subscribe names the listener to remove; clearing it afterwards leaves no stale
// token behind.
void LocalizationAdminUIController::Unsubscribe() {
    if (_serializeMissing) _serializeMissing->OnClick().RemoveListener(serialize_);
    serialize_ = {};
}

void LocalizationAdminUIController::UpdateText() {
    auto* logger = LocalizationLogger::Instance();
    if (!logger) return;
    if (auto* text = _textEmpty.Get()) text->SetText(Keys(logger->_emptyKeys));
    if (auto* text = _textMissing.Get()) text->SetText(Keys(logger->_missedKeys));
}

void LocalizationAdminUIController::Serialize() {
    if (auto* logger = LocalizationLogger::Instance()) logger->SerializeAll();
}

}  // namespace Tools::Admin
