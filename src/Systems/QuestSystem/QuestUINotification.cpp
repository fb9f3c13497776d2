/*
 * Turns three static events of the quest manager into a tip and a lit marker. Enabling subscribes
 * the same handler to all three, so the quest's state at that moment, not the event that fired,
 * selects the tip's text. Disabling removes the subscriptions.
 */
#include "Systems/QuestSystem/QuestUINotification.h"

#include "Game/Tips/TipsManager.h"
#include "Systems/Localization/LocalizationController.h"
#include "Systems/QuestSystem/QuestGameManager.h"

namespace Systems::QuestSystem {

using Configurations::QuestState;

void QuestUINotification::OnEnable() {
    // A held token means the handlers are registered; subscribing again would show tips twice and
    // overwrite the tokens needed to remove the first set.
    if (added_) return;
    auto handler = [this](const std::shared_ptr<QuestUnit>& quest) { UpdateQuestInfo(quest); };
    complete_ = QuestGameManager::OnQuestComplete.Add(this, handler);
    added_ = QuestGameManager::OnQuestAdded.Add(this, handler);
    update_ = QuestGameManager::OnQuestUpdate.Add(this, handler);
}

void QuestUINotification::OnDisable() {
    if (complete_) QuestGameManager::OnQuestComplete.Remove(complete_);
    if (added_) QuestGameManager::OnQuestAdded.Remove(added_);
    if (update_) QuestGameManager::OnQuestUpdate.Remove(update_);
    // Cleared tokens let a later OnEnable subscribe again and turn a repeated call, such as the
    // one on destruction, into a no-op.
    complete_ = added_ = update_ = {};
}

void QuestUINotification::UpdateQuestInfo(const std::shared_ptr<QuestUnit>& quest) {
    if (!quest) return;
    const char* what = nullptr;
    switch (quest->State()) {
        case QuestState::New: what = "New"; break;
        case QuestState::InProgress: what = "Update"; break;
        case QuestState::Complete: what = "Complete"; break;
        default: break;
    }
    // Other states give no tip, yet the marker below is still lit.
    if (what)
        Game::Tips::TipsManager::Instance()->AddTip(
            Systems::Localization::LocalizationController::GetQuestNotification(what), 3.0f, 0);
    if (Engine::Image* marker = _newInfoImage.Get()) marker->SetEnabled(true);
}

void QuestUINotification::HideBtn() {
    if (Engine::Image* marker = _newInfoImage.Get()) marker->SetEnabled(false);
}

}  // namespace Systems::QuestSystem
