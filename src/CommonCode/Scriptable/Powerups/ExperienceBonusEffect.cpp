/*
 * Pays a share of each experience gain out of a limited pool. Apply hands the remaining pool to
 * the level manager and subscribes to gains, OnExperienceAdd moves each share from the pool to the
 * player, and Revert unsubscribes and refills the pool.
 */
#include "CommonCode/Scriptable/Powerups/ExperienceBonusEffect.h"

#include "CommonCode/Scriptable/Powerups/PlayerCarrier.h"

namespace Effects::PowerupEffects {

using Game::Player::PlayerLevelManager;

ExperienceBonusEffect::~ExperienceBonusEffect() { PlayerLevelManager::OnExperienceAdd().Remove(onExperienceAdd_); }

float ExperienceBonusEffect::Progress() const {
    // A pool of size 0 reads as 0, which counts as finished, instead of dividing by zero.
    return _data._totalExperience != 0.0f ? _data._lastExperience / _data._totalExperience : 0.0f;
}

void ExperienceBonusEffect::Apply() {
    auto* level = PlayerCarrier::LevelController(Handler());
    if (!level) return;
    level->SetBonusExperience(_data._lastExperience);
    level->UpdateUI();
    // Removing the old token first keeps a repeated Apply from paying each gain twice.
    PlayerLevelManager::OnExperienceAdd().Remove(onExperienceAdd_);
    onExperienceAdd_ = PlayerLevelManager::OnExperienceAdd().Add([this](float amount) { OnExperienceAdd(amount); });
}

void ExperienceBonusEffect::OnExperienceAdd(float amount) {
    auto* level = PlayerCarrier::LevelController(Handler());
    if (!level) return;
    const float bonus = _data._experiencePercents * amount;
    // With a share of 0.5, a gain of 40 takes 20, so a pool of 10 ends at -10.
    _data._lastExperience -= bonus;
    level->SetExperience(level->Experience() + bonus);
    level->SetBonusExperience(_data._lastExperience);
    InvokeOnProgressUpdated();
}

void ExperienceBonusEffect::Revert() {
    PlayerLevelManager::OnExperienceAdd().Remove(onExperienceAdd_);
    onExperienceAdd_ = {};
    _data._lastExperience = _data._totalExperience;
}

}  // namespace Effects::PowerupEffects
