/*
 * Converts the death time between a DateTime and the packed integer, so the record itself only
 * ever holds the integer.
 */
#include "Game/GameOver/GameOverData.h"

#include "Systems/TimeManager/InternetTimeBehaviour.h"

namespace Game::GameOver {

Engine::DateTime GameOverData::GetDate() const {
    return Systems::TimeManager::InternetTimeBehaviour::FromBinary(DeathTimeEpoch);
}

void GameOverData::SetDate(const Engine::DateTime& value) {
    DeathTimeEpoch = Systems::TimeManager::InternetTimeBehaviour::ToBinary(value);
}

}  // namespace Game::GameOver
