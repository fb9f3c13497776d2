#pragma once
// The health and hunger bars over a tamed creature ("TameCanvas"). Only the type exists so far: the
// tame component links to it.
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Game::UI {

class SmartAITameUIController : public ::Engine::Component {};

ENGINE_TYPE(SmartAITameUIController, "Scripts.Game.UI.SmartAITameUIController");

}  // namespace Scripts::Game::UI
