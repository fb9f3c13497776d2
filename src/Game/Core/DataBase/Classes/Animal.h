#pragma once
// Design record assembled from `UltimateData` rows. Summon item: the creature it stands for.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class Animal : public BalanceBase {
public:
    const std::string& AnimalId() const { return animalId_; }
    void SetAnimalId(std::string value) { animalId_ = std::move(value); }

    std::string ToString() const override;

private:
    std::string animalId_;
};

ENGINE_TYPE(Animal, "Game.DataBase.Classes.Animal")
    .Base<BalanceBase>()
    .Property(
        "AnimalId", [](const Animal& r) { return r.AnimalId(); }, &Animal::SetAnimalId);

}  // namespace Game::DataBase::Classes
