#pragma once
// The player's actions ("Eat", "PlaceItem", "Sleep", "Tame", "Feed") and the stats triggers: name, value.
#include "Systems/QuestSystem/GameSignal.h"

namespace Systems::QuestSystem {

struct PlayerSignal : GameSignal {};

}  // namespace Systems::QuestSystem
