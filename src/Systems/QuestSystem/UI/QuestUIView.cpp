/*
 * Draws one quest's title, progress and state, and redraws on its value changes while enabled.
 * SetQuest and OnEnable may come in either order: whichever finds both a quest and an enabled
 * component starts the subscription.
 */
#include "Systems/QuestSystem/UI/QuestUIView.h"

#include "Systems/Localization/LocalizationController.h"

namespace Systems::QuestSystem::UI {

void QuestUIView::OnEnable() {
    if (!trackedQuest_) return;
    Follow();
    UpdateView();
}

void QuestUIView::Follow() {
    Unfollow();
    if (!trackedQuest_) return;
    followed_ = trackedQuest_;
    followToken_ = trackedQuest_->OnValuesUpdate.Add(this, [this] { UpdateView(); });
}

void QuestUIView::Unfollow() {
    // SetQuest has already replaced `trackedQuest_` by now, so the token must go back to the quest
    // kept in `followed_`.
    if (auto quest = followed_.lock(); quest && followToken_) quest->OnValuesUpdate.Remove(followToken_);
    followed_.reset();
    followToken_ = {};
}

void QuestUIView::SetQuest(const std::shared_ptr<QuestUnit>& quest) {
    trackedQuest_ = quest;
    if (IsActiveAndEnabled()) Follow();
    UpdateView();
}

void QuestUIView::UpdateView() {
    if (!trackedQuest_) return;
    if (Engine::Text* header = _headerLabel.Get())
        header->SetText(Systems::Localization::LocalizationController::GetValue(trackedQuest_->GetTitle()));
    for (const auto& bar : _progressBars)
        if (Engine::Slider* slider = bar.Get()) slider->SetValue(trackedQuest_->GetProgress());
    SetState(trackedQuest_->State());
}

void QuestUIView::SetState(Configurations::QuestState state) {
    auto show = [this](int index, bool active) {
        if (index < 0 || index >= static_cast<int>(_states.size())) return;
        for (const auto& object : _states[static_cast<std::size_t>(index)]._activeObjects)
            if (Engine::SceneObject* o = object.Get()) o->SetActive(active);
    };
    // The old container goes off before the new one goes on, so an object listed in both ends up
    // active. Moving from index 0 to 2 hides 0 and shows 2; a state without a container leaves -1,
    // which show ignores.
    show(_currentState, false);
    _currentState = -1;
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].CurrentState == state) {
            _currentState = static_cast<int>(i);
            break;
        }
    show(_currentState, true);
}

void QuestUIView::BtnShowInfo() {
    if (QuestUIInfo* info = _infoView.Get()) info->ShowInfo(trackedQuest_);
}

}  // namespace Systems::QuestSystem::UI
