/*
 * Adds a share of each experience gain through a subscription that Apply makes and that Revert or
 * the destructor removes; no pool runs down.
 */
#include "CommonCode/Scriptable/Powerups/PremiumAccountEffect.h"

#include "CommonCode/Scriptable/Powerups/PlayerCarrier.h"

namespace Effects::PowerupEffects {

using Game::Player::PlayerLevelManager;

// The callback captures this, so the subscription must not outlive the object.
PremiumAccountEffect::~PremiumAccountEffect() { PlayerLevelManager::OnExperienceAdd().Remove(onExperienceAdd_); }

void PremiumAccountEffect::Apply() {
    auto* level = PlayerCarrier::LevelController(Handler());
    if (!level) return;
    level->UpdateUI();
    PlayerLevelManager::OnExperienceAdd().Remove(onExperienceAdd_);
    onExperienceAdd_ = PlayerLevelManager::OnExperienceAdd().Add([this](float amount) {
        // Looked up again on each gain, so a gain without a reachable player is skipped.
        if (auto* player = PlayerCarrier::LevelController(Handler()))
            player->SetExperience(player->Experience() + ExperiencePercents * amount);
    });
}

void PremiumAccountEffect::Revert() {
    PlayerLevelManager::OnExperienceAdd().Remove(onExperienceAdd_);
    onExperienceAdd_ = {};
}

}  // namespace Effects::PowerupEffects
