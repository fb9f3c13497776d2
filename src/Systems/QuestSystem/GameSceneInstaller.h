#pragma once
// Binds the game scene's quest events: the event recorder (eager) and the five signals; with
// _installSave also the recorder's save observer (eager, disposed with the context).
#include "engine/inject/Installer.h"

namespace Systems::QuestSystem {

class GameSceneInstaller : public Engine::Inject::Installer {
public:
    // Set by the scene: whether the recorder's save observer is bound.
    bool _installSave = false;

    void InstallBindings(Engine::Inject::Container& container) override;
};

}  // namespace Systems::QuestSystem
