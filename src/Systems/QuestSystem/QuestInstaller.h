#pragma once
// Binds the quest system: the data controller (under the installer's object) with its two
// document paths and data service, the builder and reward parser, the quests' save observer (with
// _installSaves; disposed with the context), the tracker and the manager (each on its own object),
// the observer factory; then loads the journal scene additively when
// asked. The recorder and the signals come from the game scene's installer (this context or an
// enclosing one).
#include <string>

#include "engine/inject/Installer.h"

namespace Systems::QuestSystem {

class QuestInstaller : public Engine::Inject::Installer {
public:
    static inline const std::string UI_SCENE_NAME = "QuestPanel";

    std::string _resourcePath = "Quests/TempConfig";
    std::string _giversPath = "Quests/QuestGivers";
    bool _loadUIScene = true;
    bool _installSaves = true;

    void InstallBindings(Engine::Inject::Container& container) override;
};

}  // namespace Systems::QuestSystem
