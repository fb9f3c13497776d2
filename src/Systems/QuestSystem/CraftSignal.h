#pragma once
// Crafting ("CompleteCraft", "AddWorkbench"): action, item id, count. Numbers travel as decimal texts.
#include <string>

#include "engine/inject/Signal.h"

namespace Systems::QuestSystem {

struct CraftSignal : Engine::Inject::Signal<std::string, std::string, std::string> {};

}  // namespace Systems::QuestSystem
