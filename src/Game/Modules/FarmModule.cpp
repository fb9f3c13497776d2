/*
 * Grows one crop at a time on a plot, with the ripening date stored under the plot's own key as
 * the lasting state. ItemMoved starts the crop through InitializeFarm, and CheckSavedData resumes
 * one from its stored key. From then on UpdateProgress compares the date with the runtime clock on
 * each player update and calls Ripen once it has passed. Ripen sets up the drop and its gather
 * option; when that has been collected, ProcessDropCollect calls Delete, which removes the key and
 * frees the plot.
 */
#include "Game/Modules/FarmModule.h"

#include <algorithm>
#include <exception>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Modules/FarmInteraction.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules {

using Game::Core::Development::Components::GameIdComponent;

Game::Core::Development::Components::GameIdComponent* FarmModule::GameId() {
    Patterns::ECS::GameEntity* entity = Entity();
    return entity ? entity->Get<GameIdComponent>() : nullptr;
}

// The handler id keeps plots apart. Without it the key is the bare prefix, a case IsGrowing and
// TryDeleteKey avoid by testing GameId first.
std::string FarmModule::Key() {
    auto* id = GameId();
    return std::string(FARM_KEY) + (id ? std::to_string(id->HandlerId()) : std::string());
}

// True from planting until the crop is gathered, so a ripe crop counts too, as its key still
// exists. A key that is only waiting to be deleted does not count.
bool FarmModule::IsGrowing() {
    if (!GameId() || deletePending_) return false;
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    return prefs && prefs->HasKey(Key());
}

// Creates the drop module when the plot has none, unlike GatherOption, which only looks, so asking
// for the option adds nothing to the entity.
Game::Drop::DropModule* FarmModule::DropModule() {
    Patterns::ECS::GameEntity* entity = Entity();
    if (!entity) return nullptr;
    return entity->GetOrCreate<Game::Drop::DropModule>();
}

Game::Drop::DropInteraction* FarmModule::GatherOption() {
    Patterns::ECS::GameEntity* entity = Entity();
    Game::Drop::DropModule* drop = entity ? entity->Get<Game::Drop::DropModule>() : nullptr;
    return drop ? drop->Get<Game::Drop::DropInteraction>() : nullptr;
}

FarmModule::ProgressCanvasType* FarmModule::ProgressCanvas() {
    if (!_progressCanvas) _progressCanvas = GetComponent<ProgressCanvasType>();
    if (!_progressCanvas && Owner()) _progressCanvas = Owner()->AddComponent<ProgressCanvasType>();
    return _progressCanvas.Get();
}

// A default DateTime means "not read yet". The date is read from the preferences on first use and
// then kept, so the text is not parsed on every update.
Engine::DateTime FarmModule::GrowTime() {
    if (_growTime != Engine::DateTime()) return _growTime;
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) return _growTime;
    const std::string key = Key();
    const std::string text = prefs->GetKey<std::string>(key);
    if (auto date = Engine::DateTime::Parse(text)) {
        _growTime = *date;
    } else {
        // A damaged date would otherwise fail on every frame and keep the crop forever: it counts as
        // passed, so what was planted can be gathered.
        Engine::Debug::LogError(
            "[FarmModule] The ripening date of " + key + " cannot be read: \"" + text + "\"; the crop counts as ripe",
            this);
        // One second after the default value: long past, so the crop is ripe, yet different from
        // the "not read yet" mark, so the text is not parsed and logged again.
        _growTime = Engine::DateTime().AddSeconds(1.0);
    }
    return _growTime;
}

void FarmModule::SetGrowTime(Engine::DateTime value) {
    _growTime = value;
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) {
        Engine::Debug::LogError("[FarmModule] No slot is open: the ripening date of " + Key() + " is not stored", this);
        return;
    }
    prefs->WriteKey(Key(), value.ToString(DateFormat));
    // a new date replaces a gathered crop's key that could not be deleted
    if (retry_) Game::Player::PlayerObject::OnPlayerUpdate().Remove(retry_);
    // A retry left subscribed would delete the key of the crop just planted, and a pending mark
    // would make IsGrowing deny it.
    retry_ = {};
    deletePending_ = false;
}

std::string FarmModule::DefaultIconName() const { return PossibleNames.empty() ? std::string() : PossibleNames[0]; }

// Accepts a seed by its name in PossibleNames, and only while the plot is empty.
bool FarmModule::CanTransfer(const Game::Inventory::ItemRecordPtr& record) {
    return record && std::find(PossibleNames.begin(), PossibleNames.end(), record->Name()) != PossibleNames.end() &&
           !IsGrowing();
}

void FarmModule::ItemMoved(Game::Inventory::ItemStorage& source, const Game::Inventory::ItemRecordPtr& record) {
    try {
        InitializeFarm();
    } catch (const std::exception& e) {
        // The seed has left the inventory but no date was stored: nothing grows, and the seed goes back.
        Engine::Debug::LogError("[FarmModule] The ripening date of " + Key() + " could not be stored (" + e.what() +
                                    "); the seed is given back",
                                this);
        // InitializeFarm subscribes the update, shows the canvas and sets the date in memory
        // before the write can fail, so all three are undone before the seed goes back.
        StopUpdates();
        if (auto* canvas = _progressCanvas.Get()) canvas->SetActive(false);
        _growTime = Engine::DateTime();
        GiveBack(source, record);
    }
}

// Returns exactly one unit, whatever count the record has. When no new record can be built from
// the id, a copy cut down to one unit without a slot takes its place.
void FarmModule::GiveBack(Game::Inventory::ItemStorage& source, const Game::Inventory::ItemRecordPtr& record) {
    if (!record) return;
    Game::Inventory::ItemRecordPtr unit = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(record->Id(), 1);
    if (!unit) {
        unit = record->Copy();
        unit->SetCount(1);
        unit->SetSlotId(std::nullopt);
    }
    Game::Inventory::ItemRecordPtr left = source.AddStacking(unit);
    if (!left) return;
    // what the inventory does not take back is spilled at the plot
    if (Game::Drop::DropManager::HasInstance())
        Game::Drop::DropManager::Instance()->ProcessExtraDrop(GetTransform().Position(), {left});
    else
        Engine::Debug::LogError(
            "[FarmModule] " + Game::Drop::DropManager::Describe({left}) + " could not be given back", this);
}

// IsGrowing is not const while the receiver's question is, hence the cast.
bool FarmModule::IsReceiverActive() const { return !const_cast<FarmModule*>(this)->IsGrowing(); }

void FarmModule::Initialize(Engine::Component* owner) {
    LogicComponentManager::Initialize(owner);
    if (auto* option = FirstOrCreate<FarmInteraction>()) option->Initialize(this);
}

void FarmModule::InitializeFarm() {
    Engine::Debug::Log("InitializeFarm", this);
    InitializePlant();
    SetTime();
}

// The date is absolute: a seed planted at 10:00 ripens at 11:00 of the runtime clock, and no
// elapsed time has to be saved.
void FarmModule::SetTime() { SetGrowTime(Systems::TimeManager::TimeManager::RuntimeTime().AddHours(1.0)); }

void FarmModule::InitializePlant() {
    if (ProgressCanvasType* canvas = ProgressCanvas()) {
        if (!canvas->IsInitialized()) canvas->Initialize();
        canvas->SetActive(true);
    }
    // Reached both from planting and from CheckSavedData; the test keeps a single subscription.
    if (!update_) update_ = Game::Player::PlayerObject::OnPlayerUpdate().Add(this, &FarmModule::UpdateProgress);
}

void FarmModule::CheckSavedData() {
    // The drop system sets up the plot's record as a gatherable source when the entity is created:
    // only a ripe crop may be gathered, and the next update decides whether it is.
    if (Game::Drop::DropInteraction* gather = GatherOption()) gather->SetIsActive(false);
    if (!GameId()) {
        Engine::Debug::Log("GameId Is Not Ready Yet", this);
        return;
    }
    // Only the existence of the key matters here; the date behind it is read by GrowTime at the
    // first update.
    if (IsGrowing()) InitializePlant();
}

void FarmModule::UpdateProgress() {
    ProgressCanvasType* canvas = ProgressCanvas();
    const Engine::TimeSpan remaining = GrowTime() - Systems::TimeManager::TimeManager::RuntimeTime();
    // With ripening at 11:00, 10:45 leaves 15 minutes and shows progress, while 11:00 sharp leaves
    // zero and already counts as ripe.
    if (remaining.TotalSeconds() > 0.0) {
        if (canvas) canvas->Progress(remaining, static_cast<float>(GrowSeconds));
        return;
    }
    if (canvas)
        if (Game::SimpleWorldCanvas* shown = canvas->GameCanvas()) shown->SetText(GrownText);
    // The crop is already on offer, so setting up its drop again is skipped.
    if (Game::Drop::DropInteraction* gather = GatherOption(); gather && gather->IsActive()) return;
    Ripen();
}

void FarmModule::Ripen() {
    Patterns::ECS::GameEntity* entity = Entity();
    std::shared_ptr<Game::DataBase::Classes::IDropBalance> balance;
    if (entity)
        if (auto* handler = entity->Get<Game::Core::Development::Components::BalanceHandlerComponent>())
            balance = handler->SourceBalance();
    // Ripening is a single step: without this the next update would come back here for the same
    // crop.
    StopUpdates();
    Game::Drop::DropModule* drop = DropModule();
    if (!drop) return;
    // Subscribes only for a new drop module or when no handler is held, so one collection does not
    // call ProcessDropCollect twice. The handler on a former module is removed first.
    if (dropModule_.Get() != drop || !dropProcessed_) {
        if (auto* old = dropModule_.Get()) old->OnDropProcessed.Remove(dropProcessed_);
        dropModule_ = drop;
        dropProcessed_ = drop->OnDropProcessed.Add(this, &FarmModule::ProcessDropCollect);
    }
    drop->Initialize(balance);
    drop->Initialize(entity);
    if (Game::Drop::DropInteraction* gather = drop->FirstOrCreate<Game::Drop::DropInteraction>()) {
        gather->Initialize(drop);
        // Besides offering the crop, this makes FarmInteraction::IsActive false, so planting is
        // not offered until the crop is gathered.
        gather->SetIsActive(true);
    }
}

void FarmModule::ProcessDropCollect() {
    if (auto* drop = dropModule_.Get()) drop->OnDropProcessed.Remove(dropProcessed_);
    dropProcessed_ = {};
    dropModule_ = nullptr;
    Game::Drop::DropInteraction* gather = GatherOption();
    // An option that is still on means there is something left to gather, so the key stays and the
    // plot remains occupied.
    if (!gather || !gather->IsActive()) Delete();
}

// Frees the plot at once, even if the key cannot be deleted yet. In that case one retry per player
// update is subscribed, and it removes itself after the first success.
void FarmModule::Delete() {
    if (auto* canvas = _progressCanvas.Get()) canvas->SetActive(false);
    _growTime = Engine::DateTime();
    if (!TryDeleteKey() && !retry_)
        // the crop is gathered: a key left behind would ripen it again on the next load
        retry_ = Game::Player::PlayerObject::OnPlayerUpdate().Add(this, [this] {
            if (!TryDeleteKey()) return;
            Game::Player::PlayerObject::OnPlayerUpdate().Remove(retry_);
            retry_ = {};
        });
}

// True means that no further try is needed, which includes having no preferences or no id. False
// leaves deletePending_ set, and IsGrowing then reports the plot as empty although its key still
// exists.
bool FarmModule::TryDeleteKey() {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs || !GameId()) return true;
    try {
        prefs->DeleteKey(Key());
        deletePending_ = false;
        return true;
    } catch (const std::exception& e) {
        // The retry comes back on every player update, so only the first failure is logged.
        if (!deletePending_)
            Engine::Debug::LogError("[FarmModule] The key " + Key() + " could not be deleted (" + e.what() +
                                        "); the plot counts as empty and tries again",
                                    this);
        deletePending_ = true;
        return false;
    }
}

// The handle is reset as well, because InitializePlant subscribes again only when it is empty.
void FarmModule::StopUpdates() {
    Game::Player::PlayerObject::OnPlayerUpdate().Remove(update_);
    update_ = {};
}

// Stops the countdown display only; the stored date is untouched, so CheckSavedData can pick the
// crop up again.
void FarmModule::OnDisable() {
    StopUpdates();
    LogicComponentManager::OnDisable();
}

ENGINE_TYPE(FarmModule, "Game.Modules.FarmModule")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<Pickupable::IReplacableCondition>()
    .Implements<Game::UI::IGameItemReceiver>();

}  // namespace Game::Modules
