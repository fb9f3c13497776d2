/*
 * Shows one quest in the details panel and redraws it when that quest reports a value change.
 * ShowInfo is the entry: it drops the old subscription, swaps the quest and the visible content,
 * and subscribes only while the component is enabled. Disabling ends the subscription but keeps
 * `_quest`, so OnEnable can show it again with current values.
 */
#include "Systems/QuestSystem/UI/QuestUIInfo.h"

#include "Systems/Localization/LocalizationController.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::UI {

using Configurations::QuestState;

void QuestUIInfo::OnCreate() { SetView(static_cast<bool>(_quest)); }

void QuestUIInfo::OnEnable() {
    if (_quest) ShowInfo(_quest);
}

void QuestUIInfo::OnDisable() { Unfollow(); }

void QuestUIInfo::Follow() {
    Unfollow();
    if (!_quest) return;
    followed_ = _quest;
    followToken_ = _quest->OnValuesUpdate.Add(this, [this] { UpdateInfo(); });
}

void QuestUIInfo::Unfollow() {
    // The weak reference remembers which quest issued the token without keeping it alive; if that
    // quest is gone, there is nothing to remove from.
    if (auto quest = followed_.lock(); quest && followToken_) quest->OnValuesUpdate.Remove(followToken_);
    followed_.reset();
    followToken_ = {};
}

void QuestUIInfo::ShowInfo(const std::shared_ptr<QuestUnit>& quest) {
    Unfollow();
    _quest = quest;
    SetView(static_cast<bool>(_quest));
    if (!_quest) return;
    if (IsActiveAndEnabled()) Follow();
    UpdateInfo();
}

void QuestUIInfo::SetView(bool active) {
    if (Engine::SceneObject* on = _enabledContent.Get()) on->SetActive(active);
    if (Engine::SceneObject* off = _disabledContent.Get()) off->SetActive(!active);
}

void QuestUIInfo::UpdateInfo() {
    if (!_quest) return;
    if (Engine::Button* button = _rewardButton.Get()) button->SetInteractable(_quest->State() == QuestState::Complete);
    const std::size_t conditions = _quest->Conditions ? _quest->Conditions->size() : 0;
    for (std::size_t k = 0; k < _conditionSlots.size(); ++k) {
        QuestInfoSlot* slot = _conditionSlots[k].Get();
        if (!slot) continue;
        // With two conditions and three slots, k = 2 gives null and the third slot is hidden;
        // conditions beyond the last slot are not shown.
        const auto* condition = k < conditions ? (*_quest->Conditions)[k].get() : nullptr;
        if (condition) slot->InitializeSlot(condition->GetProgress(), condition->GetSpriteName());
        slot->Owner()->SetActive(condition != nullptr);
    }
    for (std::size_t k = 0; k < _rewardSlots.size(); ++k) {
        QuestInfoSlot* slot = _rewardSlots[k].Get();
        if (!slot) continue;
        const auto* reward = k < _quest->Rewards.size() ? _quest->Rewards[k].get() : nullptr;
        const bool shown = reward && reward->RewardType != Helpers::QuestConstants::REWARD_QUEST;
        if (shown) slot->InitializeSlot(reward->GetInfo(), reward->GetSprite());
        slot->Owner()->SetActive(shown);
    }
    using Systems::Localization::LocalizationController;
    if (Engine::Text* name = _questName.Get()) name->SetText(LocalizationController::GetValue(_quest->GetTitle()));
    if (Engine::Text* info = _questInfo.Get()) info->SetText(LocalizationController::GetValue(_quest->GetPhrase()));
}

void QuestUIInfo::BtnApplyReward() {
    // The copy is needed because removing the quest can make the controller call ShowInfo, which
    // replaces `_quest` while RemoveQuest may still be using its argument.
    auto quest = _quest;
    QuestGameManager* manager = _questManager.Get();
    if (!quest || !manager) return;
    if (manager->ApplyReward(quest)) manager->RemoveQuest(quest);
}

}  // namespace Systems::QuestSystem::UI
