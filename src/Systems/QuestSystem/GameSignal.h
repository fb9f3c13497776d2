#pragma once
// The base of the player's action signal: event name and value, both texts.
#include <string>

#include "engine/inject/Signal.h"

namespace Systems::QuestSystem {

struct GameSignal : Engine::Inject::Signal<std::string, std::string> {};

}  // namespace Systems::QuestSystem
