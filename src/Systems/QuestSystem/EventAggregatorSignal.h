#pragma once
// Fired by the event recorder with the name of every event it records.
#include <string>

#include "engine/inject/Signal.h"

namespace Systems::QuestSystem {

struct EventAggregatorSignal : Engine::Inject::Signal<std::string> {};

}  // namespace Systems::QuestSystem
