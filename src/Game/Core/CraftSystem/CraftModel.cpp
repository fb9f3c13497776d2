/*
 * Holds the crafting selection, follows a running process to its end and answers whether a recipe
 * can be crafted. A workbench type fills the list of available recipes, the selected recipe
 * supplies ingredients and time, and CanCraft tests them against level, bench and inventory.
 * SetCraftingData takes a process and starts a routine that refreshes it on each frame until it is
 * ready to take. Changes leave through static events shared by all instances. When the bench
 * changes, the type is set first, then the process, and the selection last, since it reads both.
 */
#include "Game/Core/CraftSystem/CraftModel.h"

#include <algorithm>
#include <cmath>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/RecipeRows.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Craft {

using Game::DataBase::Classes::CraftPivot;
using Game::DataBase::Classes::CraftRecord;

namespace {
template <class P>
CraftPivots Pivots(P&& predicate) {
    return RecipeRows<CraftPivot>(std::forward<P>(predicate)).value_or(CraftPivots{});
}
}  // namespace

// ---- events

Engine::Event<CraftStates>& CraftModel::OnStateChanged() {
    static Engine::Event<CraftStates> event;
    return event;
}
Engine::Event<std::int32_t>& CraftModel::OnMultiplierChanged() {
    static Engine::Event<std::int32_t> event;
    return event;
}
Engine::Event<std::int32_t>& CraftModel::OnLevelChanged() {
    static Engine::Event<std::int32_t> event;
    return event;
}
Engine::Event<const std::optional<CraftPivots>&>& CraftModel::OnRecipeChanged() {
    static Engine::Event<const std::optional<CraftPivots>&> event;
    return event;
}
Engine::Event<>& CraftModel::OnCraftStarted() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<const CraftModel::ProcessPtr&>& CraftModel::OnCraftProgress() {
    static Engine::Event<const ProcessPtr&> event;
    return event;
}
Engine::Event<>& CraftModel::OnCraftComplete() {
    static Engine::Event<> event;
    return event;
}

// ---- state

std::shared_ptr<Game::Inventory::ItemStorage> CraftModel::ItemStorage() const {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

ILevelProvider* CraftModel::LevelProvider() const {
    // The component is cast anew on each call; when it is gone or is no level provider, the dummy
    // made in Initialize answers instead.
    if (auto* provider = dynamic_cast<ILevelProvider*>(playerProvider_.Get())) return provider;
    return dummyProvider_.get();
}

void CraftModel::SetLevel(std::int32_t level) {
    _state.SourceLevel = level;
    OnLevelChanged().Raise(level);
}

void CraftModel::SetWorkbenchType(std::int32_t workbenchType, std::int32_t workbenchLevel) {
    _state.AvailableRecipes = CraftController::GetAvailableRecipes(workbenchType).value_or(CraftPivots{});
    _state.WorkbenchType = workbenchType;
    _state.WorkbenchLevel = workbenchLevel;
}

// Values above MaxMultiplier are cut to it, and 0 and negative ones become 1. The event goes out
// even when the value stays the same.
void CraftModel::SetMultiplier(std::int32_t value) {
    value = std::min(value, MaxMultiplier);
    if (value < 2) value = 1;
    _state.Multiplier = value;
    OnMultiplierChanged().Raise(value);
}

void CraftModel::UpdateSelectedRecipe() {
    const CraftPivots& available = _state.AvailableRecipes;
    if (available.empty()) return;
    // A process decides the recipe, so the selection returns to what is being made; otherwise the
    // first available one is taken. One recipe can have several rows, one for each result, so all
    // rows with that id are kept together.
    const std::int32_t wanted = _process ? _process->PivotRecepieId : available.front()->RecepieId;
    CraftPivots group;
    std::copy_if(available.begin(), available.end(), std::back_inserter(group),
                 [wanted](const PivotPtr& p) { return p && p->RecepieId == wanted; });
    SelectRecipe(std::move(group));
}

void CraftModel::SelectRecipe(std::optional<CraftPivots> recipes) {
    // An empty selection also drops the records and the time, so CanCraft answers NotCraft instead
    // of judging the former recipe.
    if (!recipes || recipes->empty() || !recipes->front()) {
        _state.SelectedRecipeId = std::move(recipes);
        _state.Records = std::nullopt;
        _state.Time = 0.0f;
    } else {
        if (recipes->front()->RecepieId == 0) {
            // A bare row names only a result item: the recipes producing it, when there are any.
            CraftPivots producing = GetCraftPivotByResult({recipes->front()->ResultId});
            if (!producing.empty()) recipes = std::move(producing);
        }
        // Copied before the move, which takes the rows out of recipes; the first row supplies
        // records and time for the whole group.
        const PivotPtr first = recipes->front();
        _state.SelectedRecipeId = std::move(recipes);
        _state.Records = CraftController::GetCraftRecords(first->RecepieId);
        _state.Time = first->Time;
    }
    UpdateState();
    SetMultiplier(1);
    OnRecipeChanged().Raise(_state.SelectedRecipeId);
}

// A process outranks the selection, and the event is raised only on a real change, so the routine
// can call this on every frame.
void CraftModel::UpdateState() {
    CraftStates state = CraftStates::None;
    if (_process)
        state = _process->CraftState;
    else if (_state.SelectedRecipeId)
        state = CraftStates::SelectRecipe;
    if (state == _state.State) return;
    _state.State = state;
    OnStateChanged().Raise(state);
}

void CraftModel::SetCraftingData(ProcessPtr data) {
    _process = data;
    // StartRoutine runs the first step at once, and a handler there can call this method again.
    // With 5 here and 6 from the inner call, the outer call sees the difference and does not
    // overwrite the inner handle. A finished hand craft can do this: it is taken in that step,
    // which sets null.
    const std::uint64_t generation = ++generation_;
    Engine::StopRoutine(routine_);
    if (data) {
        Engine::RoutineHandle handle = Engine::StartRoutine(this, CraftProcess(data));
        // A handler of the first step may have set another process already: that one's routine stays.
        if (generation == generation_) routine_ = handle;
    }
    UpdateState();
}

Engine::Routine CraftModel::CraftProcess(ProcessPtr data) {
    OnCraftStarted().Raise();
    for (;;) {
        // Checked on every pass: a routine whose process was replaced ends without raising
        // completion.
        if (_process != data) co_return;
        UpdateProcess(*data);
        UpdateState();
        // The negated test also leaves the loop when the progress is NaN, in line with
        // UpdateProcess, which then chooses Take.
        if (!(data->Progress() < 1.0f)) break;
        OnCraftProgress().Raise(data);
        co_await Engine::NextFrame{};
    }
    UpdateProcess(*data);
    UpdateState();
    OnCraftComplete().Raise();
}

void CraftModel::UpdateProcess(CraftProcessData& data) {
    // With a total of 60 s and the end 20 s away, TimeLeft is 20 and PastTime 40. Neither is
    // clamped: 5 s after the end they are -5 and 65.
    data.TimeLeft = data.EndTime() - Systems::TimeManager::TimeManager::RuntimeTime();
    data.PastTime = data.TotalTime() - data.TimeLeft;
    data.CraftState = data.Progress() < 1.0f ? CraftStates::Progress : CraftStates::Take;
}

// ---- queries

CraftPivots CraftModel::GetAvailableRecipesByLevel(std::int32_t playerLevel) {
    return Pivots([playerLevel](const CraftPivot& p) { return p.PlayerLevel <= playerLevel; });
}

CraftPivots CraftModel::GetRecipesAtLevel(std::int32_t playerLevel) {
    return Pivots([playerLevel](const CraftPivot& p) { return p.PlayerLevel == playerLevel; });
}

CraftModel::PivotPtr CraftModel::GetCraftPivotById(std::int32_t pivotId) {
    const CraftPivots rows = Pivots([pivotId](const CraftPivot& p) { return p.RecepieId == pivotId; });
    return rows.empty() ? nullptr : rows.front();
}

CraftPivots CraftModel::GetCraftPivotByResult(const std::vector<std::int32_t>& resultIds) {
    return Pivots([&resultIds](const CraftPivot& p) {
        return std::find(resultIds.begin(), resultIds.end(), p.ResultId) != resultIds.end();
    });
}

CraftPivots CraftModel::GetPivot(std::int32_t recipeId, std::int32_t workbenchType) const {
    return Pivots([=](const CraftPivot& p) { return p.WorkbenchType == workbenchType && p.RecepieId == recipeId; });
}

// Zero or more is enough, negative is short: 3 owned against 2 times 4 gives -5. Stacks of the
// same item are added up, and 64 bits keep the product from overflowing.
std::int32_t CraftModel::GetLackResources(const CraftRecord& craftRecord, std::int32_t multiplier) const {
    std::int64_t owned = 0;
    if (auto storage = ItemStorage())
        for (const auto& record : storage->AllRecords())
            if (record->Id() == craftRecord.ResourceId) owned += record->Count();
    return static_cast<std::int32_t>(owned - static_cast<std::int64_t>(multiplier) * craftRecord.ResourceCount);
}

std::optional<CraftRecords> CraftModel::GetLackResources(const std::optional<CraftRecords>& craftRecords,
                                                         std::int32_t multiplier) const {
    CraftRecords lacking;
    if (craftRecords)
        for (const RecordPtr& record : *craftRecords)
            if (record && GetLackResources(*record, multiplier) < 0) lacking.push_back(record);
    // No list at all means nothing is lacking, which lets CanCraft use the result as a yes or no.
    if (lacking.empty()) return std::nullopt;
    return lacking;
}

CanCraftResult CraftModel::CanCraft(const Game::Craft::CraftRuntimeData& data) const {
    if (!data.Records || data.Records->empty() || !data.SelectedRecipeId || data.SelectedRecipeId->empty() ||
        !data.SelectedRecipeId->front())
        return CanCraftResult::NotCraft;
    const CraftPivot& row = *data.SelectedRecipeId->front();
    if (data.SourceLevel < row.PlayerLevel) return CanCraftResult::PlayerLevel;
    if (data.WorkbenchLevel < row.WorkbenchLevel) return CanCraftResult::WorkbenchLevel;
    if (data.WorkbenchType != row.WorkbenchType) return CanCraftResult::Workbench;
    // The inventory test must stay last: ImmediateCraft goes on after ResourceLack and relies on
    // the tests above having passed.
    if (GetLackResources(data.Records, data.Multiplier)) return CanCraftResult::ResourceLack;
    return CanCraftResult::Yes;
}

CanCraftResult CraftModel::CanCraft(const PivotPtr& craftPivot, std::optional<CraftRecords> records,
                                    std::int32_t playerLevel, std::int32_t multiplier) const {
    if (!records) records = CraftController::GetCraftRecords(craftPivot);
    if (!craftPivot || !records || records->empty()) return CanCraftResult::NotCraft;
    if (playerLevel < craftPivot->PlayerLevel) return CanCraftResult::PlayerLevel;
    if (_state.WorkbenchType != craftPivot->WorkbenchType) return CanCraftResult::Workbench;
    if (_state.WorkbenchLevel < craftPivot->WorkbenchLevel) return CanCraftResult::WorkbenchLevel;
    if (GetLackResources(records, multiplier)) return CanCraftResult::ResourceLack;
    return CanCraftResult::Yes;
}

// ---- lifecycle

void CraftModel::OnCreate() {
    ModelMono::OnCreate();
    _state = {};
    SetLevel(1);
    // The type fills the available recipes, from which the last call here picks the first as the
    // selection.
    SetWorkbenchType(0, 0);
    SetMultiplier(1);
    UpdateSelectedRecipe();
}

void CraftModel::Initialize() { dummyProvider_ = std::make_shared<DummyLevelProvider>(); }

void CraftModel::OnEnable() {
    playerStart_ = Game::Player::PlayerObject::OnPlayerStart().Add(this, &CraftModel::SetPlayerLevelProvider);
}

void CraftModel::OnDisable() { Game::Player::PlayerObject::OnPlayerStart().Remove(playerStart_); }

void CraftModel::OnDestroyed() {
    UnbindProvider();
    ModelMono::OnDestroyed();
}

void CraftModel::SetPlayerLevelProvider() {
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    if (player && player->Owner())
        for (const auto& component : player->Owner()->Components())
            if (auto* provider = dynamic_cast<ILevelProvider*>(component.get())) {
                BindProvider(provider, component.get());
                return;
            }
    Engine::Debug::Log("[CraftModel] The player has no level provider: crafting keeps level " +
                       std::to_string(_state.SourceLevel));
}

void CraftModel::BindProvider(ILevelProvider* provider, Engine::Component* component) {
    // The former provider is released first, or it would go on changing the level. The new one's
    // current level is then set directly, because the subscription reports only later changes.
    UnbindProvider();
    playerProvider_ = component;
    SetLevel(provider->Level());
    provider->OnLevelChanged().Add(this, &CraftModel::SetLevel);
}

void CraftModel::UnbindProvider() {
    // If the component is already gone the cast gives null, and there is no event to leave.
    if (auto* provider = dynamic_cast<ILevelProvider*>(playerProvider_.Get()))
        provider->OnLevelChanged().Remove(this, &CraftModel::SetLevel);
    playerProvider_ = nullptr;
}

}  // namespace Game::Craft
