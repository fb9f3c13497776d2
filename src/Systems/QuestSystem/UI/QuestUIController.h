#pragma once
// The journal's list: one pooled view per quest of the current tab (Active: the manager's active
// quests; Completed: the completed ids' quests), refreshed when the tab changes and, while
// enabled, when a quest is added or removed. The details panel (`_infoView`, scene data) falls back
// to the tab's first quest.
#include <map>
#include <memory>
#include <vector>

#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "Systems/QuestSystem/UI/IQuestCollection.h"
#include "Systems/QuestSystem/UI/QuestUIInfo.h"
#include "Systems/QuestSystem/UI/QuestUIView.h"
#include "Systems/QuestSystem/UI/TabType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/inject/Container.h"
#include "engine/inject/ViewPool.h"

namespace Systems::QuestSystem::UI {

class QuestUIController : public Engine::Component, public Engine::Inject::IInjectable {
public:
    // The journal's views: copies of the view template, 10 made at once.
    class Pool : public Engine::Inject::ViewPool<QuestUIView> {
    public:
        static constexpr int InitialSize = 10;
        explicit Pool(Engine::SceneObject* prototype, int initialSize = InitialSize)
            : ViewPool(prototype, initialSize) {}
    };

    Engine::Ref<Engine::SceneObject> _questViewsContent;  // scene data: the views' layout parent
    Engine::Ref<QuestUIInfo> _infoView;                   // scene data: the details panel

    void Construct(std::shared_ptr<Engine::Inject::Container> container, std::shared_ptr<Pool> pool,
                   Engine::Ref<QuestGameManager> manager, Engine::Ref<QuestTracker> tracker);
    void InjectFrom(Engine::Inject::Container& container) override { container.Inject(*this); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { OnDisable(); }

    void SetContent(TabType tab);
    void SetContent(int tab) { SetContent(static_cast<TabType>(tab)); }
    void UpdateQuestViews();
    void SetDefaultQuestInfo();

    // The view listing that quest id, or none.
    QuestUIView* ViewOf(int questId) const;
    const std::map<int, Engine::Ref<QuestUIView>>& CreatedViews() const { return _createdViews; }

private:
    void OnQuestRemoved(const std::shared_ptr<QuestUnit>& quest);
    void Subscribe();
    void Unsubscribe();

    std::weak_ptr<Engine::Inject::Container> _container;
    std::shared_ptr<Pool> _pool;
    Engine::Ref<QuestGameManager> _questManager;
    Engine::Ref<QuestTracker> _tracker;
    std::vector<int> _removeIDList;
    std::map<int, Engine::Ref<QuestUIView>> _createdViews;
    std::shared_ptr<IQuestCollection> _activeCollection;
    std::map<TabType, std::shared_ptr<IQuestCollection>> _contentTypes;
    Engine::EventToken added_;
    Engine::EventToken removed_;
    bool constructed_ = false;
};

}  // namespace Systems::QuestSystem::UI
