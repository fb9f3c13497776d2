#pragma once
// The journal's details panel: the shown quest's name and description, one slot per condition and
// reward (reward k in slot k; a quest reward leaves its slot hidden), and the reward button, usable
// only while the quest is Complete. It follows the shown quest's value changes while enabled.
#include <memory>
#include <vector>

#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/UI/QuestInfoSlot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/inject/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Systems::QuestSystem::UI {

class QuestUIInfo : public Engine::Component, public Engine::Inject::IInjectable {
public:
    Engine::Ref<QuestGameManager> _questManager;
    Engine::Ref<Engine::SceneObject> _rewardRoot;  // set in scene data, not used
    Engine::Ref<Engine::SceneObject> _rewardPrefab;
    std::vector<Engine::Ref<QuestInfoSlot>> _rewardSlots;
    Engine::Ref<Engine::SceneObject> _conditionRoot;
    Engine::Ref<Engine::SceneObject> _conditionPrefab;
    std::vector<Engine::Ref<QuestInfoSlot>> _conditionSlots;
    Engine::Ref<Engine::Text> _questInfo;
    Engine::Ref<Engine::Text> _questName;
    Engine::Ref<Engine::SceneObject> _enabledContent;
    Engine::Ref<Engine::SceneObject> _disabledContent;
    Engine::Ref<Engine::Button> _rewardButton;

    void Construct(Engine::Ref<QuestGameManager> questManager) { _questManager = questManager; }
    void InjectFrom(Engine::Inject::Container& container) override { container.Inject(*this); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { Unfollow(); }

    const std::shared_ptr<QuestUnit>& Quest() const { return _quest; }
    void ShowInfo(const std::shared_ptr<QuestUnit>& quest);
    void SetView(bool active);
    void UpdateInfo();
    // Grants the shown quest's rewards and takes it off the active list (only once they all went
    // through: a failed grant leaves the quest Complete and listed).
    void BtnApplyReward();

private:
    void Follow();
    void Unfollow();

    std::shared_ptr<QuestUnit> _quest;
    std::weak_ptr<QuestUnit> followed_;
    Engine::EventToken followToken_;
};

}  // namespace Systems::QuestSystem::UI
