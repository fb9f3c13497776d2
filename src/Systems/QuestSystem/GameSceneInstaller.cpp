/*
 * Sets up event recording for the game scene by binding the recorder and declaring the signals it
 * is constructed with. EventAggregator::Construct takes all five, so a signal added there needs a
 * declaration here too.
 */
#include "Systems/QuestSystem/GameSceneInstaller.h"

#include "Systems/QuestSystem/AttackSignal.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/Observers/SaveObs/EventAggregatorObserver.h"
#include "Systems/QuestSystem/PlayerSignal.h"

namespace Systems::QuestSystem {

void GameSceneInstaller::InstallBindings(Engine::Inject::Container& container) {
    container.BindSingle<Events::EventAggregator>();
    container.DeclareSignal<CraftSignal>();
    container.DeclareSignal<PlayerSignal>();
    container.DeclareSignal<EventAggregatorSignal>();
    container.DeclareSignal<InventorySignal>();
    container.DeclareSignal<AttackSignal>();
    // The flag is false by default, so a scene has to set it before InstallBindings runs to get
    // the save observer.
    if (_installSave) {
        container.BindSingle<Observers::SaveObs::EventAggregatorObserver>();
        container.DisposeWithContext<Observers::SaveObs::EventAggregatorObserver>();
    }
}

}  // namespace Systems::QuestSystem
