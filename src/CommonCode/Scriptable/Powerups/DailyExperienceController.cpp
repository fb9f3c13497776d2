/*
 * Listens for the player's start while enabled and decides from one stored time whether the bonus
 * is due. The day is counted from the last grant, not from midnight. The time is read once per
 * start, so the check and the next stored time rest on the same moment.
 */
#include "CommonCode/Scriptable/Powerups/DailyExperienceController.h"

#include <string>

#include "CommonCode/Scriptable/Powerups/PlayerCarrier.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(DailyExperienceController, "Effects.PowerupEffects.DailyExperienceController");

void DailyExperienceController::OnEnable() {
    onPlayerStart_ =
        Game::Player::PlayerObject::OnPlayerStart().Add(this, &DailyExperienceController::ListenPlayerStart);
}

void DailyExperienceController::OnDisable() { Game::Player::PlayerObject::OnPlayerStart().Remove(onPlayerStart_); }

void DailyExperienceController::ListenPlayerStart() {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    // Without a store the last grant is unknown, so nothing is granted.
    if (!prefs) return;
    const Engine::DateTime now = Systems::TimeManager::TimeManager::RuntimeTime();
    const std::string next = now.AddDays(1).ToString();
    if (!prefs->HasKey(ExperienceBonusKey)) {
        AddEffect();
        prefs->WriteKey(ExperienceBonusKey, next);
        return;
    }
    const auto text = prefs->GetKey<std::string>(ExperienceBonusKey);
    Engine::Debug::Log(std::string("[DailyExperience]") + ExperienceBonusKey + " " + text, this);
    if (const auto stored = Engine::DateTime::Parse(text)) {
        // The stored moment itself counts as due: after a grant at 10:00:00, a start at 09:59:59
        // the next day gets nothing and one at 10:00:00 gets the bonus.
        if (now < *stored) return;
        AddEffect();
    } else {
        Engine::Debug::LogError("Cant parse time " + text, this);
    }
    // Reached after a grant and after an unreadable text; in the second case it replaces that
    // text, so the error does not return at every start.
    prefs->WriteKey(ExperienceBonusKey, next);
}

void DailyExperienceController::AddEffect() {
    if (auto* carrier = PlayerCarrier::Current()) carrier->ApplyEffect(_effect);
}

}  // namespace Effects::PowerupEffects
