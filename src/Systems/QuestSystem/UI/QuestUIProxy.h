#pragma once
// The journal window's root, shown and hidden by the window's controls.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Systems::QuestSystem::UI {

class QuestUIProxy : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> _questRoot;

    void SetWindowState(bool active) {
        if (Engine::SceneObject* root = _questRoot.Get()) root->SetActive(active);
    }
};

}  // namespace Systems::QuestSystem::UI
