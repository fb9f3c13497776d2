#pragma once
// The journal scene's installer: binds the view pool (10 copies of the view template made at once).
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/inject/Installer.h"

namespace Systems::QuestSystem {

class QuestUIInstaller : public Engine::Inject::Installer {
public:
    Engine::Ref<Engine::SceneObject> _questViewPrototype;  // scene data

    void InstallBindings(Engine::Inject::Container& container) override;
};

}  // namespace Systems::QuestSystem
