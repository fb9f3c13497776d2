#pragma once
// The workbench module of a bench's object: the bench's own process (the row of the slot's
// "CraftingData" under the entity's persistent id) and its world-space progress display.
//
// - Load(): with an entity that has a GameIdComponent, Data = CraftController::LoadData(id) (may be
//   null). Runs when the bench is opened and on every CraftModel::OnCraftStarted while enabled, so
//   each bench picks up a process just started for it.
// - OpenWorkbench(): Load(), then the player canvas with its crafting menu, then this bench becomes
//   the active workbench (WorkbenchController).
// - Execute() (every frame): empty -> the display is hidden; otherwise it is shown, the process is
//   refreshed from the game clock, and it shows the time left and fill, or a full fill and "Complete!".
// - The stored process is loaded once without an open (LoadStored): on the bench's first frame and when
//   the slot has loaded (SaveController::OnLoadFinished), for an entity whose persistent id is set
//   (not 0, which is the hands' place). So a bench whose craft was stored in an earlier run is busy
//   before anyone opens it. IsEmpty() never loads: it is asked every frame.
// - As a replace condition: IsEmpty() while no process is loaded (or it was cleared), so a bench with a
//   process is neither taken back, moved nor destroyed. OnGameDestroy() does nothing.
// First frame: an entity still carrying a ConstantInstanceID logs "TODO: Remove Component
// ConstantInstanceID". The display: `progress` when set, else the object's own, else one added.
#include <memory>

#include "Game/Core/CraftSystem/CraftProcessData.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Core/ECS/Components/IGameIdentifier.h"
#include "Game/Modules/Pickupable/IReplacableCondition.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class WorkbenchComponent;

class WorkbenchModule : public Game::Core::Development::Components::GameComponent,
                        public Game::Modules::Pickupable::IReplacableCondition {
public:
    using ProcessPtr = std::shared_ptr<CraftProcessData>;
    static constexpr const char* CompleteText = "Complete!";

    Engine::Ref<Game::Interaction::GameInteractables::WorldCanvasProgress> progress;  // scene data
    Engine::Ref<WorkbenchComponent> _component;                                       // scene data

    // `_component`, else the object's own (looked up once).
    WorkbenchComponent* Component();
    // The entity's GameIdComponent, or none.
    Game::Core::Development::Components::IGameIdentifier* GameIdentifier() const;
    const ProcessPtr& Data() const { return data_; }

    bool IsEmpty() override { return !data_ || !data_->IsInitialized(); }
    void OnGameDestroy() override {}
    virtual void OpenWorkbench();
    void SetData(ProcessPtr data) { data_ = std::move(data); }
    void Load();
    // Load() unless a process is held already, for an entity with its persistent id (see the header).
    void LoadStored();
    void Execute();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override { Execute(); }

private:
    Game::Interaction::GameInteractables::WorldCanvasProgress* Display();

    ProcessPtr data_;
    bool componentLooked_ = false;
    Engine::EventToken started_;
    Engine::EventToken loaded_;
};

ENGINE_TYPE(WorkbenchModule, "Game.Craft.Workbenches.WorkbenchModule")
    .Base<Game::Core::Development::Components::GameComponent>()
    .Implements<Game::Modules::Pickupable::IReplacableCondition>();

}  // namespace Game::Craft::Workbenches
