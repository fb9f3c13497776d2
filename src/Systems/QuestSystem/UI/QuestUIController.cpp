/*
 * Keeps the journal's pooled views in step with the collection of the selected tab. Construct
 * builds a collection per tab and selects Active; SetContent swaps the collection, and the
 * manager's add and remove events lead back to UpdateQuestViews. That pass spawns missing views
 * first, then returns unlisted ones to the pool, with `_createdViews`, keyed by quest id, as the
 * shared record.
 */
#include "Systems/QuestSystem/UI/QuestUIController.h"

#include <algorithm>

#include "Systems/QuestSystem/UI/ActiveQuestCollection.h"
#include "Systems/QuestSystem/UI/CompletedQuestCollection.h"
#include "engine/core/Transform.h"

namespace Systems::QuestSystem::UI {

void QuestUIController::Construct(std::shared_ptr<Engine::Inject::Container> container, std::shared_ptr<Pool> pool,
                                  Engine::Ref<QuestGameManager> manager, Engine::Ref<QuestTracker> tracker) {
    _container = container;
    _pool = std::move(pool);
    _questManager = manager;
    _tracker = tracker;
    _removeIDList.reserve(30);
    _contentTypes[TabType::Active] = std::make_shared<ActiveQuestCollection>(manager);
    _contentTypes[TabType::Completed] = std::make_shared<CompletedQuestCollection>(tracker);
    constructed_ = true;
    // OnEnable does nothing until constructed_ is set, so a controller enabled before its
    // injection has to subscribe here.
    if (IsActiveAndEnabled()) Subscribe();
    SetContent(TabType::Active);
}

void QuestUIController::OnEnable() {
    if (!constructed_) return;
    Subscribe();
    UpdateQuestViews();
}

void QuestUIController::OnDisable() { Unsubscribe(); }

void QuestUIController::Subscribe() {
    // Construct and OnEnable can both arrive here; a second registration would overwrite the
    // tokens and leave the first handlers impossible to remove.
    if (added_) return;
    added_ = QuestGameManager::OnQuestAdded.Add(this, [this](const auto&) { UpdateQuestViews(); });
    removed_ = QuestGameManager::OnQuestRemoved.Add(this, [this](const auto& q) { OnQuestRemoved(q); });
}

void QuestUIController::Unsubscribe() {
    if (added_) QuestGameManager::OnQuestAdded.Remove(added_);
    if (removed_) QuestGameManager::OnQuestRemoved.Remove(removed_);
    added_ = {};
    removed_ = {};
}

void QuestUIController::SetContent(TabType tab) {
    auto it = _contentTypes.find(tab);
    // SetContent(int) casts unchecked, so a number without a tab, such as 2, ends here and the
    // current list stays.
    if (it == _contentTypes.end()) return;
    _activeCollection = it->second;
    SetDefaultQuestInfo();
    UpdateQuestViews();
}

void QuestUIController::UpdateQuestViews() {
    if (!_activeCollection) return;
    const auto quests = _activeCollection->GetCollection();
    QuestUIInfo* info = _infoView.Get();
    for (const auto& quest : quests) {
        if (!quest) continue;
        // An empty panel takes the first quest met, so a quest added to an empty list is shown at
        // once.
        if (info && !info->Quest()) info->ShowInfo(quest);
        auto existing = _createdViews.find(quest->ID);
        if (existing != _createdViews.end() && existing->second) continue;
        QuestUIView* view = _pool ? _pool->Spawn() : nullptr;
        if (!view) continue;
        view->_infoView = _infoView;
        view->SetQuest(quest);
        if (Engine::SceneObject* content = _questViewsContent.Get())
            view->GetTransform().SetParent(&content->GetTransform(), false);
        view->GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
        // If the object was inactive, SetQuest filled the view without following the quest;
        // activation runs its OnEnable, which does.
        view->Owner()->SetActive(true);
        _createdViews[quest->ID] = Engine::Ref<QuestUIView>(view);
    }
    for (const auto& [id, view] : _createdViews) {
        QuestUIView* v = view.Get();
        const bool listed = v && std::any_of(quests.begin(), quests.end(),
                                             [&](const auto& q) { return SameQuest(q, v->TrackedQuest()); });
        // Only noted here, since erasing inside the loop would invalidate its iterator. With views
        // 3, 4, 5 and quests 3, 5 listed, id 4 is collected and despawned below.
        if (!listed) _removeIDList.push_back(id);
    }
    for (int id : _removeIDList) {
        if (QuestUIView* v = _createdViews[id].Get(); v && _pool) _pool->Despawn(v);
        _createdViews.erase(id);
    }
    _removeIDList.clear();
}

void QuestUIController::SetDefaultQuestInfo() {
    QuestUIInfo* info = _infoView.Get();
    if (!info || !_activeCollection) return;
    const auto quests = _activeCollection->GetCollection();
    info->ShowInfo(quests.empty() ? nullptr : quests.front());
}

void QuestUIController::OnQuestRemoved(const std::shared_ptr<QuestUnit>& quest) {
    UpdateQuestViews();
    QuestUIInfo* info = _infoView.Get();
    // The panel moves on only when it was showing the removed quest.
    if (info && quest && info->Quest() && info->Quest()->ID == quest->ID) SetDefaultQuestInfo();
}

QuestUIView* QuestUIController::ViewOf(int questId) const {
    auto it = _createdViews.find(questId);
    return it == _createdViews.end() ? nullptr : it->second.Get();
}

}  // namespace Systems::QuestSystem::UI
