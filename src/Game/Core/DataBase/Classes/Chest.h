#pragma once
// Design record assembled from `UltimateData` rows. Chest item: the number of slots of the chest it places.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class Chest : public BalanceBase {
public:
    std::int32_t Capasity() const { return capasity_; }
    void SetCapasity(std::int32_t value) { capasity_ = value; }

    std::string ToString() const override;

private:
    std::int32_t capasity_ = 0;
};

ENGINE_TYPE(Chest, "Game.DataBase.Classes.Chest")
    .Base<BalanceBase>()
    .Property("Capasity", &Chest::Capasity, &Chest::SetCapasity);

}  // namespace Game::DataBase::Classes
