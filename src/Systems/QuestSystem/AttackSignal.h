#pragma once
// Attacks ("Attack"): action, target id, weapon id. Numbers travel as decimal texts.
#include <string>

#include "engine/inject/Signal.h"

namespace Systems::QuestSystem {

struct AttackSignal : Engine::Inject::Signal<std::string, std::string, std::string> {};

}  // namespace Systems::QuestSystem
