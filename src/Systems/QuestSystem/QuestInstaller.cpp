/*
 * Registers the quest services in one container, from the documents to the observer factory, and
 * then asks for the journal scene. The save observer and the scene each depend on a flag, and the
 * scene also needs a current scene manager. The scene load stands last, so every binding is
 * registered by the time it is requested.
 */
#include "Systems/QuestSystem/QuestInstaller.h"

#include "Systems/QuestSystem/Builders/QuestBuilder.h"
#include "Systems/QuestSystem/Data/DummyDataService.h"
#include "Systems/QuestSystem/Data/QuestDataController.h"
#include "Systems/QuestSystem/Observers/ObserverFactory.h"
#include "Systems/QuestSystem/Observers/SaveObs/QuestObserver.h"
#include "Systems/QuestSystem/Parsers/RewardParser.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "engine/scenes/SceneManager.h"

namespace Systems::QuestSystem {

void QuestInstaller::InstallBindings(Engine::Inject::Container& container) {
    // 1. the documents: paths handed as one list, the quests' first
    container.BindComponent<Data::QuestDataController>(Owner());
    // Both paths are bound under the same type, std::string, so only their order tells them apart;
    // swapping the two lines would swap the documents.
    container.BindValue<std::string>(_resourcePath);
    container.BindValue<std::string>(_giversPath);
    container.BindSingleAs<Data::IDataService, Data::DummyDataService>();
    // 2.
    container.BindSingle<Builders::QuestBuilder>(false);
    container.BindSingle<Parsers::RewardParser>(false);
    // 3. (made after the tracker and the manager it asks for, so its load finds the built quests)
    if (_installSaves) {
        container.BindSingle<Observers::SaveObs::QuestObserver>();
        container.DisposeWithContext<Observers::SaveObs::QuestObserver>();
    }
    // 4.
    container.BindComponent<QuestTracker>();
    container.BindComponent<QuestGameManager>();
    // 5.
    container.BindSingle<Observers::ObserverFactory>();
    // 6.
    if (_loadUIScene && Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().LoadScene(UI_SCENE_NAME, Engine::LoadSceneMode::Additive);
}

}  // namespace Systems::QuestSystem
