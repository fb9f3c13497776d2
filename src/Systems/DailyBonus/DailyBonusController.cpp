/*
 * Carries a reward from the check to the commit. Menu loads and level-ups lead to
 * CheckDailyBonusState, which tells listeners whether a reward waits and opens the reward scene.
 * TakeReward then grants the row, counts the take and commits the slot, in that order. Both reach
 * the record through CheckedModel, which uses checked_ to notice a record that was swapped in
 * since the last check and counts its day before use.
 */
#include "Systems/DailyBonus/DailyBonusController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopRewardsController.h"
#include "Systems/DailyBonus/DailyBonusNotificationController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"

namespace Services::DailyBonus {

using Patterns::SaveSystems::SaveController;
using Systems::TimeManager::TimeManager;

void DailyBonusController::OnCreate() { instance_ = this; }

void DailyBonusController::Initialize() {
    if (TimeManager::IsInitialized()) {
        if (auto* model = Model()) {
            model->CheckNextDayReward();
            // Remembered so that CheckedModel does not check the same record again.
            checked_ = model->Data();
        }
    } else {
        timeToken_ = TimeManager::OnTimeInitialized.Add(this, &DailyBonusController::TimeInitialized);
    }
    Engine::Debug::Log("Initialized", this);
}

// Can run for a record that was already checked: CheckNextDayReward adds nothing while a reward
// waits, so repeats do not pile up rewards. The time passed in is ignored because the model reads
// the clock itself.
void DailyBonusController::TimeInitialized(Engine::DateTime) {
    if (auto* model = Model()) {
        model->CheckNextDayReward();
        checked_ = model->Data();
    }
}

void DailyBonusController::Subscribe() {
    // A second Subscribe would overwrite the tokens, and the first handlers could then no longer
    // be removed.
    if (subscribed_) return;
    subscribed_ = true;
    if (Engine::SceneManager::HasCurrent())
        sceneToken_ =
            Engine::SceneManager::Current().SceneLoaded.Add(this, [this](Engine::Scene& scene, Engine::LoadSceneMode) {
                if (scene.Name() == MenuSceneName) CheckDailyBonusState();
            });
    levelToken_ = Game::Player::PlayerLevelManager::OnLevelUp().Add(this, &DailyBonusController::LevelUp);
}

void DailyBonusController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (Engine::SceneManager::HasCurrent()) Engine::SceneManager::Current().SceneLoaded.Remove(sceneToken_);
    Game::Player::PlayerLevelManager::OnLevelUp().Remove(levelToken_);
    TimeManager::OnTimeInitialized.Remove(timeToken_);
}

void DailyBonusController::LevelUp(float level) {
    // Level 4 does nothing; level 5 and each later level-up run the check.
    if (level >= static_cast<float>(OpeningLevel)) CheckDailyBonusState();
}

DailyBonusModel* DailyBonusController::CheckedModel() {
    DailyBonusModel* model = Model();
    if (!model) return nullptr;
    // checked_ is weak, so it does not keep a replaced record alive. Once that record is freed,
    // lock() gives null, which also differs from the current one.
    if (model->Data() != checked_.lock()) {
        // A slot's record handed over since the last check: its day is counted now.
        model->CheckNextDayReward();
        checked_ = model->Data();
    }
    return model;
}

void DailyBonusController::CheckDailyBonusState() {
    if (SaveController::GlobalSaveId() == SaveController::NoSaveId) {
        OnRewardStateChanged.Raise(false);
        return;
    }
    // Opens the chosen slot's database when nothing has yet (the menu, before any game scene): its
    // record reaches the model when the database opens.
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    // A database that is missing or not open counts as nothing waiting, so a record that did not
    // come from the slot is not used.
    DailyBonusModel* model = db && db->IsOpen() ? CheckedModel() : nullptr;
    const bool waiting = model && model->IsNextRewardAvailable();
    // Raised before the scene is loaded, so a screen created by that load has to read the state
    // itself.
    OnRewardStateChanged.Raise(waiting);
    if (!waiting || !Engine::SceneManager::HasCurrent()) return;
    auto& scenes = Engine::SceneManager::Current();
    // Menu loads and level-ups can both arrive while the screen is open; an additive load would
    // then add a second copy.
    if (!scenes.IsLoaded(SceneName)) scenes.LoadScene(SceneName, Engine::LoadSceneMode::Additive);
}

void DailyBonusController::TakeReward() {
    DailyBonusModel* model = CheckedModel();
    // A repeated call after the last waiting reward was taken ends here, before anything is
    // granted.
    if (!model || !model->IsNextRewardAvailable()) {
        Engine::Debug::LogWarning("[DailyBonus] No reward waiting", this);
        return;
    }
    // The day and the row are both read before IncreaseTakenRewards moves the count. With 6 as the
    // count, day is (6 + 1) % 7 = 0 and the log below would say day 1; read afterwards, both would
    // belong to the following day.
    const int day = (model->Data()->TakenRewardsCount + 1) % DailyBonusModel::RewardsDays;
    auto balance = model->PendingRewardBalance();
    if (auto* bus = EventManager()) {
        RewardTakeEvent taken(balance);
        bus->PushEvent(taken);
    }
    // The game scene's shop grants; in the menu, where none exists, grants of our own do the same.
    if (ShopController* shop = ShopController::Instance()) {
        shop->ShopRewardsController()->Activate(balance);
    } else {
        // Made at the first take without a shop and kept for later ones.
        if (!ownRewards_) ownRewards_ = std::make_shared<::ShopRewardsController>(nullptr);
        ownRewards_->Activate(balance);
    }
    CreateNotification();
    model->IncreaseTakenRewards();
    ++takenThisRun_;
    // Has to follow the grant and IncreaseTakenRewards, which writes the record; committed
    // earlier, the slot would lack one of them.
    if (!SaveController::CommitSlot())
        Engine::Debug::LogError(
            "[DailyBonus] The take of day " + std::to_string(day + 1) + " is not saved yet: it stays taken in this run",
            this);
    OnAvailableRewardsChanged.Raise();
    OnRewardStateChanged.Raise(model->IsNextRewardAvailable());
}

// Gives null when the architecture root, its controllers manager or the controller is absent.
DailyBonusNotificationController* DailyBonusController::NotificationController() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* controllers = root ? root->ControllersManager() : nullptr;
    return controllers ? controllers->GetController<DailyBonusNotificationController>() : nullptr;
}

void DailyBonusController::CreateNotification() {
    DailyBonusNotificationController* notifications = NotificationController();
    if (!notifications) {
        Engine::Debug::LogError("Cant create notification. Service not initialized", this);
        return;
    }
    // A reminder that could not be created leaves the earlier value in place.
    if (notifications->CreateNotification()) reminderSeconds_ = DailyBonusNotificationController::DelaySeconds;
}

void DailyBonusController::CollapseDays() {
    CreateNotification();
    CheckDailyBonusState();
}

void DailyBonusController::AddDayEditor() {
    DailyBonusModel* model = CheckedModel();
    if (!model) return;
    // A zero date puts the next reward far in the past, so the check below adds one unless a
    // reward already waits.
    model->Data()->LastRewardTime = 0;
    model->CheckNextDayReward();
    CheckDailyBonusState();
}

}  // namespace Services::DailyBonus
