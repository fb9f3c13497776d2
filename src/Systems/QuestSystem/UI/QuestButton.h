#pragma once
// The control that opens the journal: finds the window's proxy in the loaded scenes on first use.
#include "Systems/QuestSystem/UI/QuestUIProxy.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Systems::QuestSystem::UI {

class QuestButton : public Engine::Component {
public:
    void BtnShowUI();

private:
    Engine::Ref<QuestUIProxy> _controller;
    bool searched_ = false;
};

}  // namespace Systems::QuestSystem::UI
