#pragma once
// A farm plot: a module of the plot's entity that hosts its options (FarmInteraction "Plant", then the
// drop module's "Gather Loot"), takes one seed through the item-transfer panel and shows the growth on
// its world canvas. Growth is the slot key "FARMING_TIME" + the entity's persistent id in the slot's
// key-value store, holding the ripening date on the game clock ("MM/dd/yyyy HH:mm:ss"): the key exists
// exactly while something grows or waits to be gathered, so growth goes on while the game is closed.
//
// - IsGrowing(): the entity has a GameIdComponent and the key exists (false while no slot is open).
// - GrowTime(): the key's date, read and parsed once, then cached (a default date = not read yet). A
//   text that is no date is logged once as an error naming the key and the text and counts as passed,
//   so the crop ripens and can be gathered. SetGrowTime(date) caches it and writes the key.
// - As a receiver (IGameItemReceiver): the items of PossibleNames, "Can be gathered.", a seed is taken
//   only while nothing grows (CanTransfer, IsReceiverActive); ItemMoved plants it (InitializeFarm).
//   When the date cannot be stored (a refused write), nothing grows and the seed goes back to the
//   storage it came from (what it cannot take is spilled at the plot), with an error.
// - Initialize(owner): the host's binding, then the first FarmInteraction (created when missing) is
//   bound to this plot.
// - InitializeFarm(): "InitializeFarm", InitializePlant(), GrowTime = game clock now + 1 h.
// - InitializePlant(): the canvas (initialized once) is shown and UpdateProgress follows
//   PlayerObject::OnPlayerUpdate (once, however often it is called).
// - First frame (CheckSavedData): a gather option already on the plot is switched off (the drop
//   system sets the plot's record up as a gatherable source; only ripening switches it on); no id
//   component logs "GameId Is Not Ready Yet" and restores nothing; a key that exists resumes the
//   display.
// - UpdateProgress(): time left > 0: the canvas shows it over 3600 s. Else "Grown!", and unless the
//   gather option is already active the crop ripens: the per-frame update stops, the drop module
//   (created when missing) takes the entity's SourceBalance record, its gather option is bound and
//   switched on, and ProcessDropCollect waits for its OnDropProcessed.
// - ProcessDropCollect(): once the gather option is off (the crop was taken), Delete(): the canvas is
//   hidden and the key deleted; the plot is empty again. A refused deletion is logged once, the plot
//   counts as empty, and the deletion is tried again on every player update until it goes through.
// - As a replace condition: IsEmpty() = not growing, so the plot is taken back, moved or picked up only
//   while empty; OnGameDestroy() does nothing.
// Disabling the module stops the per-frame update.
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Modules/Pickupable/IReplacableCondition.h"
#include "Game/UI/IGameItemReceiver.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace Game::Drop {
class DropModule;
class DropInteraction;
}  // namespace Game::Drop

namespace Game::Modules {

class FarmModule : public Patterns::Modularity::LogicComponentManager<Game::Interaction::InteractableModule,
                                                                      Patterns::ECS::GameEntity>,
                   public Pickupable::IReplacableCondition,
                   public Game::UI::IGameItemReceiver {
public:
    using ProgressCanvasType = Game::Interaction::GameInteractables::WorldCanvasProgress;
    using LogicComponentManager::Initialize;

    static constexpr const char* FARM_KEY = "FARMING_TIME";
    static constexpr const char* DateFormat = "MM/dd/yyyy HH:mm:ss";
    static constexpr const char* GrownText = "Grown!";
    static constexpr double GrowSeconds = 3600.0;

    // The items the plot accepts (scene data).
    std::vector<std::string> PossibleNames{"Seeds"};

    // The entity's id component, or none.
    Game::Core::Development::Components::GameIdComponent* GameId();
    // FARM_KEY + the id in decimal ("FARMING_TIME1234").
    std::string Key();
    bool IsGrowing();
    // The entity's drop module, created when missing (none without an entity).
    Game::Drop::DropModule* DropModule();
    // The gather option of the entity's drop module, when both exist (nothing is created).
    Game::Drop::DropInteraction* GatherOption();
    // `_progressCanvas`, else the object's own, else one added.
    ProgressCanvasType* ProgressCanvas();

    Engine::DateTime GrowTime();
    void SetGrowTime(Engine::DateTime value);

    bool IsEmpty() override { return !IsGrowing(); }
    void OnGameDestroy() override {}

    std::vector<std::string> RequiredItems() const override { return PossibleNames; }
    std::string Description() const override { return "Can be gathered."; }
    std::string DefaultIconName() const override;
    bool CanTransfer(const Game::Inventory::ItemRecordPtr& record) override;
    void ItemMoved(Game::Inventory::ItemStorage& source, const Game::Inventory::ItemRecordPtr& record) override;
    bool IsReceiverActive() const override;

    void Initialize(Engine::Component* owner) override;
    void InitializeFarm();
    void SetTime();
    void InitializePlant();
    void CheckSavedData();
    void UpdateProgress();
    void ProcessDropCollect();
    void Delete();

    void OnStart() override { CheckSavedData(); }
    void OnDisable() override;

private:
    void Ripen();
    void StopUpdates();
    // Deletes the key; false (logged once) when the store refused it.
    bool TryDeleteKey();
    // One unit of the record's item back into `source`.
    void GiveBack(Game::Inventory::ItemStorage& source, const Game::Inventory::ItemRecordPtr& record);

    Engine::DateTime _growTime;
    Engine::Ref<ProgressCanvasType> _progressCanvas;
    Engine::EventToken update_;
    Engine::EventToken dropProcessed_;
    Engine::EventToken retry_;                        // a refused key deletion, tried again on every player update
    bool deletePending_ = false;                      // gathered, but the key is still stored
    Engine::Ref<Game::Drop::DropModule> dropModule_;  // the module ProcessDropCollect listens to
};

}  // namespace Game::Modules
