#pragma once
// A tip ("New", "Update" or "Complete" quest notification, 3 s, priority 0) and the marker image
// lit whenever a quest is added, progresses or completes; the marker stays lit until HideBtn.
#include <memory>

#include "Systems/QuestSystem/QuestUnit.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"

namespace Systems::QuestSystem {

class QuestUINotification : public Engine::Component {
public:
    Engine::Ref<Engine::Image> _newInfoImage;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { OnDisable(); }

    void UpdateQuestInfo(const std::shared_ptr<QuestUnit>& quest);
    void HideBtn();

private:
    Engine::EventToken complete_, added_, update_;
};

}  // namespace Systems::QuestSystem
