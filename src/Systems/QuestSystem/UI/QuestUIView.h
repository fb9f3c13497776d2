#pragma once
// One listed quest of the journal: its title, progress sliders and the objects of its state's
// container. It follows its quest's value changes while enabled; its own button shows the quest
// in the details panel.
#include <memory>
#include <vector>

#include "Systems/QuestSystem/QuestUnit.h"
#include "Systems/QuestSystem/UI/QuestUIInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Systems::QuestSystem::UI {

class QuestUIView : public Engine::Component {
public:
    struct StateContainer {
        Configurations::QuestState CurrentState = Configurations::QuestState::Unknown;
        std::vector<Engine::Ref<Engine::SceneObject>> _activeObjects;
    };

    Engine::Ref<Engine::Text> _headerLabel;
    std::vector<Engine::Ref<Engine::Slider>> _progressBars;
    std::vector<StateContainer> _states;
    Engine::Ref<QuestUIInfo> _infoView;

    void OnEnable() override;
    void OnDisable() override { Unfollow(); }
    void OnDestroyed() override { Unfollow(); }

    const std::shared_ptr<QuestUnit>& TrackedQuest() const { return trackedQuest_; }
    void SetQuest(const std::shared_ptr<QuestUnit>& quest);
    void UpdateView();
    void SetState(Configurations::QuestState state);
    void BtnShowInfo();

private:
    void Follow();
    void Unfollow();

    std::shared_ptr<QuestUnit> trackedQuest_;
    int _currentState = -1;  // index into _states, -1 for none
    std::weak_ptr<QuestUnit> followed_;
    Engine::EventToken followToken_;
};

}  // namespace Systems::QuestSystem::UI
