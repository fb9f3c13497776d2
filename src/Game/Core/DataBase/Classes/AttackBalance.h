#pragma once
// An attack of a weapon or creature (design table "AttackBalance"): the hit's damage parameters plus
// its reach, owner, id and cooldown. Columns: its own four, then those of AttackData.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Core/DataBase/Classes/AttackData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class AttackBalance : public AttackData {
public:
    float AttackDistance = 0.0f;
    std::string AttackSource;  // the weapon or creature the attack belongs to
    std::int32_t AttackId = 0;
    float AttackCooldown = 0.0f;

    AttackBalance() = default;
    // Copies the AttackData part, then the rest; nothing when `data` is missing.
    explicit AttackBalance(const AttackBalance* data) : AttackData(data) {
        if (data) {
            AttackDistance = data->AttackDistance;
            AttackSource = data->AttackSource;
            AttackId = data->AttackId;
            AttackCooldown = data->AttackCooldown;
        }
    }
    AttackBalance(const AttackBalance&) = default;
    AttackBalance& operator=(const AttackBalance&) = default;

    // A member-wise copy of the same run-time class.
    virtual std::shared_ptr<AttackBalance> Clone() const { return std::make_shared<AttackBalance>(*this); }
};

ENGINE_TYPE(AttackBalance, "Game.DataBase.Classes.AttackBalance")
    .Base<AttackData>()
    .Field("AttackDistance", &AttackBalance::AttackDistance)
    .Field("AttackSource", &AttackBalance::AttackSource)
    .Field("AttackId", &AttackBalance::AttackId)
    .Field("AttackCooldown", &AttackBalance::AttackCooldown);

}  // namespace Game::DataBase::Classes
