#pragma once
// The game-over screen: the free respawn (regularRespawnButton) and the paid one
// (premiumRespawnButton, `RespawnCost` coins of the "HARD" wallet).
//
// - RespawnHere(): short of coins, the small dialog "Not enough currency!" / "To respawn with items You
//   should get more coins." with the action "Ads" (WatchAds; the close button only closes) and
//   nothing else changes; otherwise the coins are spent and the player respawns with its items.
// - WatchAds(): the ad caller's completion adds 10 coins (AddGold); the player stays dead and presses
//   the paid respawn again.
// - TimeLasts(): the die time minus now; shown nowhere, and the free respawn is never held back.
#include <cstdint>

#include "Architecture/Core/View/UIController.h"
#include "Packages/Ads/AdvertiseCaller.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"

namespace Game::GameOver {

class PlayerDeathManager;

class GameOverUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* timerFormat = "Respawn in: {0}";
    static constexpr std::int32_t AdsReward = 10;

    PlayerDeathManager* Controller() const;
    Engine::TimeSpan TimeLasts() const;

    void Respawn();
    void RespawnHere();
    void SetActiveDialog(bool state);
    void Show(bool state);
    void WatchAds();
    void AddGold();

    // Scene data.
    Engine::Ref<Packages::Ads::AdvertiseCaller> advertiseCaller;
    std::int32_t RespawnCost = 20;
    Engine::Ref<Engine::Button> regularRespawnButton;
    Engine::Ref<Engine::Button> premiumRespawnButton;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken regular_, premium_;
};

}  // namespace Game::GameOver
