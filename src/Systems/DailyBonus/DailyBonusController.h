#pragma once
// The daily bonus: whether a reward waits, opening the additive "DailyBonus" scene for it (each
// "MenuScene" load, each level-up to 5 or more) and taking it. Instance() is the controller created
// last and reads none once it is gone.
//
// - Initialize: the game clock is initialized, so the record is checked once (CheckNextDayReward),
//   else on every OnTimeInitialized; "Initialized". A record handed over later (a slot's database
//   opened, a played slot loaded) is checked once when it is first used.
// - CheckDailyBonusState(): OnRewardStateChanged(waiting); loads "DailyBonus" additively when a reward
//   waits and it is not loaded. The slot's database is opened first when none is (the menu's check,
//   before the game scene exists); with no slot chosen nothing waits.
// - TakeReward(): without a waiting reward only the warning "[DailyBonus] No reward waiting".
//   Otherwise RewardTakeEvent on the bus, the pending day's row through the shop's grant-by-key (the
//   game scene's shop, or one of the controller's own in the menu), the reminder, one more day taken,
//   then the slot committed at once (the record and the granted rows in one commit, as a save);
//   a commit that fails is logged and the take stays counted in this run. Then
//   OnAvailableRewardsChanged and OnRewardStateChanged(IsNextRewardAvailable).
// - CollapseDays() and AddDayEditor(): developer aids nothing calls.
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Architecture/EventManager/IEventData.h"
#include "Game/Shop/ShopBalance.h"
#include "Systems/DailyBonus/DailyBonusModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

class ShopRewardsController;

namespace Services::DailyBonus {

class DailyBonusNotificationController;

class DailyBonusController : public Architecture::Core::Controller::ControllerMono<DailyBonusModel> {
public:
    static constexpr const char* SceneName = "DailyBonus";
    static constexpr const char* MenuSceneName = "MenuScene";
    static constexpr int OpeningLevel = 5;

    struct RewardTakeEvent : Architecture::EventManager::IEventData {
        RewardTakeEvent() = default;
        explicit RewardTakeEvent(std::shared_ptr<ShopBalance> taken) : balance(std::move(taken)) {}
        std::shared_ptr<ShopBalance> balance;
    };

    static DailyBonusController* Instance() { return instance_.Get(); }

    Engine::Event<bool> OnRewardStateChanged;
    Engine::Event<> OnAvailableRewardsChanged;
    // Never raised.
    Engine::Event<const ShopBalance&> OnRewardTake;

    void CheckDailyBonusState();
    void TakeReward();
    void CollapseDays();
    void AddDayEditor();

    // The registered notification controller, or none.
    DailyBonusNotificationController* NotificationController() const;
    // Takes made in this run, and the seconds of the last reminder scheduled (0: none).
    int TakenThisRun() const { return takenThisRun_; }
    double ReminderSeconds() const { return reminderSeconds_; }

    void OnCreate() override;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // The record in use, checked once when it is new.
    DailyBonusModel* CheckedModel();
    void TimeInitialized(Engine::DateTime);
    void LevelUp(float level);
    void CreateNotification();

    static inline Engine::Ref<DailyBonusController> instance_;
    std::weak_ptr<DailyBonusData> checked_;
    std::shared_ptr<::ShopRewardsController> ownRewards_;
    Engine::EventToken timeToken_, sceneToken_, levelToken_;
    bool subscribed_ = false;
    int takenThisRun_ = 0;
    double reminderSeconds_ = 0.0;
};

}  // namespace Services::DailyBonus

ENGINE_TYPE_AS(ServicesDailyBonusDailyBonusControllerRewardTakeEvent,
               Services::DailyBonus::DailyBonusController::RewardTakeEvent,
               "Services.DailyBonus.DailyBonusController+RewardTakeEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE_AS(ServicesDailyBonusDailyBonusController, Services::DailyBonus::DailyBonusController,
               "Services.DailyBonus.DailyBonusController")
    .Implements<Architecture::Core::Controller::IController>();
