#pragma once
// The damage parameters of one hit (no table of its own; see AttackBalance).
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class AttackData {
public:
    float StaminaValue = 0.0f;
    float StaminaDamage = 0.0f;
    float DamageScores = 0.0f;
    float Pierce = 0.0f;
    float Slash = 0.0f;
    float Crush = 0.0f;
    float AttackLock = 0.0f;

    AttackData() = default;
    // Copies every value of `data`; nothing when it is missing.
    explicit AttackData(const AttackData* data) {
        if (data) *this = *data;
    }
    AttackData(const AttackData&) = default;
    AttackData& operator=(const AttackData&) = default;
    virtual ~AttackData() = default;
};

ENGINE_TYPE(AttackData, "Game.DataBase.Classes.AttackData")
    .Field("StaminaValue", &AttackData::StaminaValue)
    .Field("StaminaDamage", &AttackData::StaminaDamage)
    .Field("DamageScores", &AttackData::DamageScores)
    .Field("Pierce", &AttackData::Pierce)
    .Field("Slash", &AttackData::Slash)
    .Field("Crush", &AttackData::Crush)
    .Field("AttackLock", &AttackData::AttackLock);

}  // namespace Game::DataBase::Classes
