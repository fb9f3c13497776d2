#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/IdleBehaviourState.h"
