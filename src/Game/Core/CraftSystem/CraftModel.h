#pragma once
// The state of crafting at the one place the player is using (the hands, or the workbench whose screen
// is open): its recipes, the selected recipe, the multiplier, the player level the checks use, and the
// place's process with the routine that drives it from the game clock. A scene model of the game
// scene; CraftController changes it, the crafting screens listen to its class-wide events.
//
// State changes:
// - SetLevel(level): SourceLevel, then OnLevelChanged(level).
// - SetWorkbenchType(type, level): AvailableRecipes = the recipes of that type; no event.
// - SetMultiplier(v): at most 10, and anything below 2 is 1; OnMultiplierChanged on every call.
//   ChangeMultiplier(delta): SetMultiplier(Multiplier + delta).
// - SelectRecipe(group): none or empty selects it with no ingredients and time 0; a group whose first
//   row names a recipe selects it with that recipe's ingredients and time; a bare row (recipe id 0,
//   only a result item) is replaced by the recipes producing that item when there are any (else it
//   stays). Then UpdateState(), SetMultiplier(1), OnRecipeChanged(final group).
// - UpdateSelectedRecipe(): nothing without available recipes; else the rows of the process's recipe
//   (or of the first available one) among the available ones (empty when not there).
// - UpdateState(): the process's CraftState, else SelectRecipe while a group is selected (even an empty
//   one), else None; OnStateChanged only on a change.
// - SetCraftingData(process): stops the running routine, starts one for the process (its first step
//   runs inside this call: OnCraftStarted before it returns), then UpdateState(). Null clears it.
// The routine: OnCraftStarted; then each frame UpdateProcess and UpdateState, OnCraftProgress while the
// process's Progress is below 1; once it is not, refresh again, OnCraftComplete once, and end. A
// process whose end passed (also while the game was closed) completes at its first step.
//
// Checks (neither looks at a running process):
// - CanCraft(data): no ingredients NotCraft, then PlayerLevel, WorkbenchLevel, Workbench (type),
//   ResourceLack, else Yes, against the first row of the selected group.
// - CanCraft(pivot, records, playerLevel, multiplier): records (looked up when none) empty NotCraft,
//   then PlayerLevel, Workbench (type), WorkbenchLevel, ResourceLack, else Yes, against the model's
//   current place.
// - GetLackResources(record, multiplier): owned (all inventory stacks of the item) minus multiplier x
//   ResourceCount; negative lacks. The list form: the lacking rows in order, none when nothing lacks.
//
// Lifecycle: created with level 1, the hand recipes, multiplier 1 and the first hand recipe selected;
// Initialize takes a DummyLevelProvider; while enabled, the player's start binds the player's level
// provider (a component of the player's object that is an ILevelProvider) and follows its changes.
// The inventory is read at each use (PlayerStorageManager::InventoryStorage).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Architecture/Core/Model/ModelMono.h"
#include "Game/Core/CraftSystem/CanCraftResult.h"
#include "Game/Core/CraftSystem/CraftProcessData.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "Game/Core/CraftSystem/DummyLevelProvider.h"
#include "Game/Core/CraftSystem/ILevelProvider.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

class CraftModel : public Architecture::Core::Model::ModelMono {
public:
    using ProcessPtr = std::shared_ptr<CraftProcessData>;
    using PivotPtr = std::shared_ptr<Game::DataBase::Classes::CraftPivot>;
    using RecordPtr = std::shared_ptr<Game::DataBase::Classes::CraftRecord>;

    static constexpr std::int32_t MaxMultiplier = 10;

    // A copy of the current state.
    Game::Craft::CraftRuntimeData CraftRuntimeData() const { return _state; }
    const ProcessPtr& Process() const { return _process; }
    std::shared_ptr<Game::Inventory::ItemStorage> ItemStorage() const;
    // The player's provider while it lives, else the stand-in (none before Initialize).
    ILevelProvider* LevelProvider() const;

    static Engine::Event<CraftStates>& OnStateChanged();
    static Engine::Event<std::int32_t>& OnMultiplierChanged();
    static Engine::Event<std::int32_t>& OnLevelChanged();
    static Engine::Event<const std::optional<CraftPivots>&>& OnRecipeChanged();
    static Engine::Event<>& OnCraftStarted();
    static Engine::Event<const ProcessPtr&>& OnCraftProgress();
    static Engine::Event<>& OnCraftComplete();

    void SetLevel(std::int32_t level);
    void SetWorkbenchType(std::int32_t workbenchType, std::int32_t workbenchLevel);
    void SetMultiplier(std::int32_t value);
    void ChangeMultiplier(std::int32_t delta) { SetMultiplier(_state.Multiplier + delta); }
    void UpdateSelectedRecipe();
    void SelectRecipe(std::optional<CraftPivots> recipes);
    void UpdateState();
    void SetCraftingData(ProcessPtr data);
    void SetPlayerLevelProvider();

    static CraftPivots GetAvailableRecipesByLevel(std::int32_t playerLevel);
    static CraftPivots GetRecipesAtLevel(std::int32_t playerLevel);
    static PivotPtr GetCraftPivotById(std::int32_t pivotId);
    static CraftPivots GetCraftPivotByResult(const std::vector<std::int32_t>& resultIds);
    CraftPivots GetPivot(std::int32_t recipeId, std::int32_t workbenchType) const;
    std::int32_t GetLackResources(const Game::DataBase::Classes::CraftRecord& craftRecord,
                                  std::int32_t multiplier) const;
    std::optional<CraftRecords> GetLackResources(const std::optional<CraftRecords>& craftRecords,
                                                 std::int32_t multiplier) const;
    CanCraftResult CanCraft(const Game::Craft::CraftRuntimeData& data) const;
    CanCraftResult CanCraft(const PivotPtr& craftPivot, std::optional<CraftRecords> records, std::int32_t playerLevel,
                            std::int32_t multiplier) const;
    // TimeLeft, PastTime and CraftState from the game clock now.
    static void UpdateProcess(CraftProcessData& data);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;
    void Initialize() override;

private:
    Engine::Routine CraftProcess(ProcessPtr data);
    void BindProvider(ILevelProvider* provider, Engine::Component* component);
    void UnbindProvider();

    Game::Craft::CraftRuntimeData _state;
    ProcessPtr _process;
    std::shared_ptr<DummyLevelProvider> dummyProvider_;
    Engine::Ref<Engine::Component> playerProvider_;  // a component that is an ILevelProvider
    Engine::RoutineHandle routine_;
    std::uint64_t generation_ = 0;  // of SetCraftingData: a nested call wins over its caller
    Engine::EventToken playerStart_;
};

ENGINE_TYPE(CraftModel, "Game.Craft.CraftModel").Base<Architecture::Core::Model::ModelMono>();

}  // namespace Game::Craft
