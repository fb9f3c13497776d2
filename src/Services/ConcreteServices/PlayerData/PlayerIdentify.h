#pragma once
// The player's id and custom name as one record. Nothing uses it yet.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::PlayerData {

struct PlayerIdentify {
    std::string PlayerId;
    std::string CustomName;
};

ENGINE_TYPE(PlayerIdentify, "Services.ConcreteServices.PlayerData.PlayerIdentify")
    .Field("PlayerId", &PlayerIdentify::PlayerId)
    .Field("CustomName", &PlayerIdentify::CustomName);

}  // namespace Services::ConcreteServices::PlayerData
