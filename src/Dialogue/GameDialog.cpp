/*
 * Holds the two dialog panels, fills the small one on request and hides both at creation. The
 * first dialog created registers itself as the shared instance; later ones leave it in place.
 */
#include "Dialogue/GameDialog.h"

#include "engine/log/Debug.h"
#include "Dialogue/GameDialogInstance.h"

namespace Dialogue {

GameDialogUIConroller* GameDialog::GetDialog(Size size) {
    switch (size) {
        case Size::Dynamic:
        // Dynamic has no panel of its own and uses the large one.
        case Size::Large: return _largeDialog.Get();
        case Size::Small: return _smallDialog.Get();
    }
    Engine::Debug::LogWarning("Not Found!", this);
    return nullptr;
}

void GameDialog::DisplayDialog(const std::string& title, const std::string& message, std::function<void()> action,
                               std::function<void()> cancelAction) {
    if (!_smallDialog) return;
    _smallDialog->SetInfo(title, message, false);
    // The callbacks are moved on, so they are empty here afterwards.
    _smallDialog->SetActions(std::move(action), std::move(cancelAction));
}

void GameDialog::Clear() {
    if (_smallDialog) _smallDialog->SetActive(false);
    if (_largeDialog) _largeDialog->SetActive(false);
}

void GameDialog::OnCreate() {
    if (!GameDialogInstance::HasInstance()) GameDialogInstance::SetInstance(this);
    Clear();
}

}  // namespace Dialogue
