#include "Game/UI/LogController.h"

namespace Game::UI {

using Game::Drop::DropManager;

// Bound for the controller's whole life: the log also fills while the HUD is hidden.
void LogController::OnCreate() {
    got_ = DropManager::OnGotDrop().Add(this, [this](const DropManager::Records& r) { Append(r, "+"); });
    lost_ = DropManager::OnLooseDrop().Add(this, [this](const DropManager::Records& r) { Append(r, "-"); });
}

void LogController::OnDestroyed() {
    DropManager::OnGotDrop().Remove(got_);
    DropManager::OnLooseDrop().Remove(lost_);
}

void LogController::Append(const DropManager::Records& records, const char* sign) {
    for (const auto& record : records) {
        if (!record) continue;
        lines_.push_back(sign + std::to_string(record->Count()) + " " + record->Name());
        if (lines_.size() > MaxLines) lines_.pop_front();
    }
}

}  // namespace Game::UI
